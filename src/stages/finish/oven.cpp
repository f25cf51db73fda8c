/*
 * Bakes a dish in sub-steps: the tray is pushed in, then the door is held until the gauge is full,
 * and a grilled fish is also wrapped up by tapping. The touch handlers choose their action by
 * _gameSubStep. Finishing a sub-step locks the touches and goes through CompleteAction, which
 * raises _gameSubStep and calls NextStage later to open them again. One hint routine at a time
 * drives the shared arrow, and _animateState records whether the fire is burning.
 */
#include "stages/finish/oven.h"

#include "core/dish/stage_build.h"

namespace dalomi {
namespace {

using enum GameMode;

constexpr float TOUCH_AREA = 200;
constexpr float PUSH_UP_SUCCESS_DISTANCE = 100;
constexpr float kDoorArea = 300;
constexpr float kParcelArea = 150;
constexpr int kLastParcelPiece = 4;
constexpr float kBrowningPerLayer = 0.0025F;

// Only heights are needed, as the tray and the door move straight up and down; the 0 given for x
// is dropped.
constexpr float kTrayInside = FromTop(0, 298).y;
constexpr float kTrayOutside = FromTop(0, 486).y;
constexpr float kDoorShut = FromTop(0, 315).y;
constexpr float kDoorOpen = FromTop(0, -94).y;
constexpr Vec2 kPushArrowStart = FromTop(640, 342);
constexpr std::array<Vec2, 3> kGaugePlaces = {FromTop(675, 655), FromTop(675, 655), FromTop(399, 654)};
constexpr const char* kFireSound = "eff_8_oven_fire";

struct Bake {
  const char* food;
  int browningLayers;
  const char* gaugeIcon;
  // The reward card's number is the stage's, less this.
  int cardOffset;
};

const Bake& BakeOf(GameMode dish) {
  static const std::map<GameMode, Bake> kBakes = {
      {Cake, {"bread", 2, "1_1_b", 0}},
      {Pizza, {"pizza", 1, "11_1_b", 2}},
      {FishGrill, {"fishgrill", 1, "13_1_b", 1}},
      {Cookie, {"cookie", 1, "14_1_1_b", 0}},
      {ApplePie, {"applepie", 1, "17_1_b", 2}},
      {Donut, {"donut", 2, "23_1_c", 1}},
      {Macarong, {"macarong", 2, "28_1_c_1_1", 1}},
  };
  return kBakes.at(dish);
}

}  // namespace

void Oven::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  const std::string baker_name = StageBuild::For(Dish(), *gm->Plan().Stage(StageNumber())).guest;
  const Obj baker = Instantiate("Prefab/Character/Oven_" + baker_name, Panel());
  subCharacterAnimation = baker->Get<Skeleton>();
}

void Oven::SetFood(int) {
  _tray = Panel()->Child("oven/tray");
  _ovenTop = Panel()->Child("oven/door");
  _smokeAnimation = _tray->Child("steam")->Get<Skeleton>();
  // As a child of the tray, the food travels in and out with it.
  _food = Instantiate(fmt::format("Prefab/Oven/{}", BakeOf(Dish()).food), _tray);
  _ovenTop->Get<Skeleton>()->SetMix("1", "2", 0.5s);
  _ovenTop->Get<Skeleton>()->SetMix("2", "1", 0.5s);
  Invoke("NextStage", 2s, [this] { NextStage(); });
}

// Opens the touches for each sub-step but sets up only Push and Press. The parcel's hint is
// started by OfferParcel.
void Oven::NextStage() {
  UnlockTouches();
  if (_gameSubStep == Push) {
    _arrowSpr = NewArrow(3, kPushArrowStart, 180);
    StartHint(1s, Hint::PushUp);
  } else if (_gameSubStep == Press) {
    MakeGaugeBar(kGaugePlaces, BakeOf(Dish()).gaugeIcon);
    SetSprite(_arrowSpr, Util::getInstance().GetAtlas(Util::AtlasName::CommonAtlas).GetSprite("arrow_2"));
    _arrowSpr->angle = 0;
    StartHint(1s, Hint::PressDoor);
  }
}

// The last two arguments are ignored: the base always gets 2 and one second. Unless the game ends,
// the next sub-step is set at once but its touches open 1.5 seconds later.
void Oven::CompleteAction(bool endGame, const std::string& subSound, bool subCharacter, int, Seconds) {
  MakeFood::CompleteAction(endGame, subSound, subCharacter, 2, 1s);
  LockTouches();
  if (endGame) return;
  ++_gameSubStep;
  Invoke("NextStage", 1.5s, [this] { NextStage(); });
}

void Oven::touchBegan() {
  FinishingStage::touchBegan();
  if (!IsLocked() && _gameSubStep == Unwrap) TapParcel(TouchPos());
}

void Oven::touchMoved() {
  if (!IsFollowingTouch()) return;
  if (_gameSubStep == Push) DragTray(TouchPos());
  if (_gameSubStep == Press) HoldDoor(TouchPos());
}

void Oven::touchEnded() {
  if (!IsFollowingTouch()) return;
  _isBeginTouch = false;
  // Once a drag has begun on the tray, letting go counts as a push, however short it was.
  if (_gameSubStep == Push && _beginTouchPos) StartRoutine(PushSuccess());
  if (_gameSubStep == Press) {
    PutOutFire();
    StartHint(3s, Hint::PressDoor);
  }
}

void Oven::DragTray(Vec2 touch) {
  if (Distance(touch, _tray->position) >= TOUCH_AREA) return;
  StopHint();
  // Each move on the tray restarts the wait, so the arrow returns after three seconds without one.
  StartHint(3s, Hint::PushUp);
  if (!_beginTouchPos) _beginTouchPos = touch;
  // A drag that began at height 200 succeeds above 300.
  if (touch.y - _beginTouchPos->y > PUSH_UP_SUCCESS_DISTANCE) StartRoutine(PushSuccess());
}

Routine Oven::PushSuccess() {
  PlayEffect("eff_8_oven");
  StopHint();
  LockTouches();
  // The door must wait for the tray, so the two moves run one after the other.
  co_await Tween::MoveY(_tray, kTrayInside, 1s);
  co_await Tween::MoveY(_ovenTop, kDoorShut, 1s);
  Game().NarrPlay(1s);
  CompleteAction(false, Laugh(), false, 2, 1s);
  PlayAction(subCharacterAnimation, 2, false);
}

void Oven::HoldDoor(Vec2 touch) {
  // Sliding off the door puts the fire out but leaves the gauge as it is.
  if (Distance(touch, _ovenTop->position) >= kDoorArea) return PutOutFire();
  const float fill = FillGaugeByHolding();
  // A full gauge must return before StepAction, where a fill of 1 would pick a child beyond the
  // last layer.
  if (fill >= 1) {
    StartRoutine(PressGameSuccess());
    return;
  }
  StepAction(fill);
  LightFire();
}

// The layers share the gauge equally, and each is opaque a little before its share is over.
void Oven::StepAction(float fill) {
  const auto layers = static_cast<float>(BakeOf(Dish()).browningLayers);
  // Child 0 is passed over. With two layers a fill of 0.4 gives child 1 and 0.6 gives child 2.
  const Obj layer = _food->Child(1 + static_cast<int>(fill * layers));
  // With two layers a share of the gauge is 0.5 / 0.002 = 250 steps, while alpha, rising by 0.005,
  // is full after 200.
  layer->SetAlpha(layer->Alpha() + kBrowningPerLayer * layers);
}

// Called on every move over the door, so it acts only when the fire is not yet burning.
void Oven::LightFire() {
  if (_animateState == kFire) return;
  LoopEffect(kFireSound);
  StopHint();
  OvenChangeAction(kFire);
}

void Oven::PutOutFire() {
  if (_animateState != kFire) return;
  StopEffect(kFireSound);
  OvenChangeAction(kIdle);
}

void Oven::OvenChangeAction(DoorAnimation animation) {
  _animateState = animation;
  // The state's number is also the animation's name.
  _ovenTop->Get<Skeleton>()->Play(0, std::to_string(animation), true);
}

Routine Oven::PressGameSuccess() {
  LockTouches();
  StopHint();
  DestroyGauge();
  // Resets the door's animation and stops the fire's looping sound before the door opens.
  PutOutFire();
  PlayEffect("eff_8_oven_out");
  co_await 0.5s;
  co_await Tween::MoveY(_ovenTop, kDoorOpen, 1s);
  _smokeAnimation->Play(1, "1", true);
  co_await Tween::MoveY(_tray, kTrayOutside, 1s);
  IsDish(FishGrill) ? OfferParcel() : Finish();
}

void Oven::OfferParcel() {
  Game().NarrPlay(1s);
  FadeSkeleton(_smokeAnimation->Owner(), 0, 0.5s);
  After(0.5s, [this] { _smokeAnimation->Owner()->SetActive(false); });
  CompleteAction(false, Laugh(), false, 2, 1s);
  PlayAction(subCharacterAnimation, 2, false);
  // The arrow is due after one second, a little before NextStage opens the touches.
  StartHint(1s, Hint::TapTray);
}

void Oven::TapParcel(Vec2 touch) {
  if (Distance(touch, _tray->position) >= kParcelArea) return;
  // The count is raised first and then used as the child's index, so each tap shows the next
  // piece, and child 4 completes the parcel.
  _food->Child(++_successTouchCnt)->SetActive(true);
  Burst(touch);
  if (_successTouchCnt == kLastParcelPiece) Finish();
}

void Oven::Finish() {
  StopHint();
  PlayEffect("eff_success");
  // With endGame true, no further sub-step is scheduled and the touches stay locked.
  CompleteAction(true, Laugh(), false, 2, 1s);
  RevealCard(StageNumber() - BakeOf(Dish()).cardOffset);
  Game().EndGame(true);
  PlayAction(subCharacterAnimation, 2, true);
}

void Oven::StartHint(Seconds delay, Hint hint) {
  // The old hint is stopped first, or two routines would move the same arrow.
  StopRoutine(_hint);
  _hint = StartRoutine(HintAction(delay, hint));
}

void Oven::StopHint() {
  StopRoutine(_hint);
  Tween::Kill(_arrowSpr);
  // Stopping the routine leaves the arrow wherever it was, so it is also hidden here.
  _arrowSpr->SetActive(false);
}

Routine Oven::HintAction(Seconds delay, Hint hint) {
  co_await delay;
  Tween::Kill(_arrowSpr);
  _arrowSpr->position = hint == Hint::PushUp ? kPushArrowStart : FromTop(640, hint == Hint::PressDoor ? 242 : 442);
  _arrowSpr->SetActive(true);
  // Loops until StopRoutine ends it. The place is kept from before the first jump, so each jump
  // lands on the same spot.
  for (const Vec2 place = _arrowSpr->position;;) {
    if (hint == Hint::PushUp) {
      co_await Tween::Move(_arrowSpr, FromTop(640, 267), 0.55s);
      co_await Tween::Move(_arrowSpr, FromTop(640, 317), 0.55s);
    } else {
      co_await Tween::Jump(_arrowSpr, place, 20, 1, 1.25s);
    }
  }
}

}  // namespace dalomi
