/*
 * Moves the scene from basin to pot and runs the last step, in which holding the pot fills the
 * gauge. MoveToPot() creates _riceSpr, which the water and cooking steps both use, so it has to
 * come before them. OfferPot() opens the touches, TouchPot() and LeavePot() switch the pot between
 * held and idle, and FinishCooking() ends the game.
 */
#include "stages/prepare/make_rice.h"

namespace dalomi {

Routine MakeRice::MoveToPot() {
  SetSprite(Owner()->Child(0), PotBackdrop());
  for (const Obj group : {Basin(), _sourcePanel}) {
    for (const auto sprite : group->GetAll<SpriteRenderer>()) Tween::Fade(sprite->Owner(), 0, 1s);
  }
  co_await 1s;
  Tween::Fade(_potAnim, 1, 1s);
  _riceSpr = Instantiate("Prefab/MakeRice/RiceWater", Panel());
  for (const auto sprite : _riceSpr->GetAll<SpriteRenderer>()) Tween::Fade(sprite->Owner(), 1, 1s);
  _bowlAnim = Instantiate("Prefab/MakeRice/RiceBowl", Panel());
  // Done by hand, since this step does not pass through CompleteAction().
  ++_gameSubStep;
  co_await 1s;
  NextStage();
}

void MakeRice::OfferPot() {
  Game().NarrPlay(1.5s);
  _riceSpr->Child("swelling")->SetActive(true);
  const auto pot = _potAnim->Get<Skeleton>();
  pot->PlayAfresh(2, "2", false).OnComplete([pot] {
    LoopEffect("eff_16_chu");
    pot->Play(kPotTrack, "3", true);
  });
  After(2s, [this] {
    // The arrow is made before touches open, because both TouchPot() and LeavePot() use it.
    _arrowSpr = NewArrow(2, FromTop(820, 107));
    _arrowSpr->SetAlpha(0);
    Tween::Fade(_arrowSpr, 1, 1s);
    Tween::PunchPosition(_arrowSpr, {0, -75}, 0.75s, 1).Ease(OutSine).Loops(kForever);
    UnlockTouches();
    MakeGaugeBar(kGauge, StageSprite("9-2_icon"));
  });
}

void MakeRice::SetAnimation_Setmix(State state) {
  // Further moves in the same state leave the running animation alone.
  if (std::exchange(_animateState, state) == state) return;
  _potAnim->Get<Skeleton>()->Play(kPotTrack, std::to_string(state), true);
}

void MakeRice::LeavePot() {
  SetAnimation_Setmix(kPotIdle);
  LoopEffect("eff_16_chu");
  StopEffect("eff_16_stream");
  _arrowSpr->SetActive(true);
}

void MakeRice::TouchPot() {
  SetAnimation_Setmix(kPotHeld);
  StopEffect("eff_16_chu");
  LoopEffect("eff_16_stream");
  _arrowSpr->SetActive(false);
  // Fullness is tested before the step is added. At 0.004 a call the gauge takes about 250 calls,
  // and the call after that finishes.
  if (GaugeFill() >= 1) return FinishCooking();
  CheerHalfWay(GaugeFill());
  _riceSpr->Child("swelling")->SetAlpha(FillGauge(kGaugeStep));
}

void MakeRice::FinishCooking() {
  StopEffect("eff_16_stream");
  PlayEffect("eff_jump");
  Celebrate();
  if (!IsDish(GameMode::Shusi)) RevealCard(StageNumber());
  _potAnim->Get<Skeleton>()->Play(kPotTrack, "5", false);
  // The heap waits half a second into the closing animation, then pops up slightly past its size
  // and settles back.
  After(0.5s, [this] {
    const Obj heap = _riceSpr->Child(kCookedRiceChild);
    heap->SetActive(true);
    Tween::Scale(heap, kPixelsPerUnit, 0.35s).Ease(OutBack);
  });
  Cheer(true);
  Game().EndGame(true);
}

}  // namespace dalomi
