/*
 * Turns the crank and grows the pile of ice while the finger stays within reach. Touch moves
 * become a state for IceAction(), which acts only on a change: it starts or stops the routines for
 * the crank and the pile and sets the characters' animation. The snow has a life of its own,
 * tracked by _controller, and the pile itself decides when Finish() is due.
 */
#include "stages/prepare/mix_ice_flake.h"

namespace dalomi {
namespace {

constexpr float COLLECTAREA = 250;
constexpr float kPileStep = 0.2F;
constexpr float kFullPile = 100;
constexpr float kGaugeStep = 0.002F;
constexpr int kCrankPictures = 3;
constexpr Vec2 kArrowPlace = FromTop(945, 255);

}  // namespace

void Mix_IceFlake::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _handleObj = Panel()->Child(1);
  _IceSpr = Panel()->Child(5);
  _IceSkeleton = Panel()->Child(6)->Get<Skeleton>();
}

void Mix_IceFlake::SetFood(int) {
  Invoke("NextStage", 2s, [this] { NextStage(); });
}

void Mix_IceFlake::NextStage() {
  Game().NarrPlay(1.5s);
  MakeGaugeBar({FromTop(675, 655), FromTop(675, 655), FromTop(399, 654)}, StageSprite("4_1_f"));
  _arrowSpr = NewArrow(4, kArrowPlace);
  NewSequence()
      .Append(Tween::MoveY(_arrowSpr, kArrowPlace.y + 100, 0.5s).Ease(OutSine))
      .Append(Tween::MoveY(_arrowSpr, kArrowPlace.y, 0.5s).Ease(OutSine))
      .Loops(kForever);
  UnlockTouches();
}

void Mix_IceFlake::touchMoved() {
  if (!IsFollowingTouch()) return;
  IceAction(Distance(TouchPos(), _handleObj->position) < COLLECTAREA ? kWorking : kStopped);
}

void Mix_IceFlake::touchEnded() {
  if (!IsLocked() && std::exchange(_isBeginTouch, false)) IceAction(kStopped);
}

void Mix_IceFlake::IceAction(State state) {
  if (std::exchange(_animateState, state) == state) return;
  _arrowSpr->SetActive(state == kStopped);
  // The number of the state is the name of the animation, so kWorking plays "2".
  for (const auto character : {Game()._mainCharacter, Game()._subCharacter->Get<Skeleton>()})
    character->PlayAfresh(state, std::to_string(state), true);
  // The snow is not stopped here; it sees the change of state at the end of its round.
  if (state == kStopped) {
    StopRoutine("MoveHandle");
    StopRoutine("IceMake");
    return;
  }
  StartSnow();
  StartRoutine(MoveHandle(), "MoveHandle");
  StartRoutine(IceMake(), "IceMake");
}

void Mix_IceFlake::StartSnow() {
  // If the child comes back before the round is over, the snow is still falling and is simply left
  // to go on.
  if (std::exchange(_controller, true)) return;
  LoopEffect("eff_18_ice");
  _IceSkeleton->Play(1, "1", true).OnComplete([this] {
    if (_animateState != kWorking) StopSnow();
  });
}

void Mix_IceFlake::StopSnow() {
  _controller = false;
  StopEffect("eff_18_ice");
  _IceSkeleton->ClearTracks();
  _IceSkeleton->SetToSetupPose();
}

Routine Mix_IceFlake::MoveHandle() {
  for (;;) {
    // _handleCnt is kept while the crank rests, so it goes on from the same picture; after picture
    // 2 comes 0.
    _handleObj->Child(_handleCnt)->SetActive(false);
    _handleCnt = (_handleCnt + 1) % kCrankPictures;
    _handleObj->Child(_handleCnt)->SetActive(true);
    co_await 0.2s;
  }
}

Routine Mix_IceFlake::IceMake() {
  for (;;) {
    // From scale 0 the pile needs 500 steps of 0.2 to reach 100, and 500 gauge steps of 0.002 make
    // exactly 1. Change these constants together, or the bar and the pile will not be full at the
    // same time.
    _IceSpr->scale += kPileStep;
    const float fill = FillGauge(kGaugeStep);
    if (_fifths.Reach(fill)) Burst(_IceSpr->position + Vec2{Random::Int(-50, 50), Random::Int(50, 100)});
    CheerHalfWay(fill);
    if (_IceSpr->scale.x >= kFullPile) co_return Finish();
    co_await 0.01s;
  }
}

void Mix_IceFlake::Finish() {
  // Called directly because _animateState is still kWorking, with which the snow would go on round
  // after round. IceMake() ends by returning from here, so the crank is the one routine left to
  // stop.
  StopSnow();
  LockTouches();
  StopRoutine("MoveHandle");
  DestroyGauge();
  CompleteAction(true, "", true, 3, 1s);
  PlayEffect("eff_success");
  PlayEffect(Laugh());
  Game().EndGame(false);
}

}  // namespace dalomi
