// Rolling dough flat, up and down and then from side to side, and folding it for noodles.

#include "stages/cut/cut.h"

namespace dalomi {
namespace {

constexpr float kPinReach = 150;
constexpr Rect kPinBands{{437, 172}, {1193, 560}};
constexpr int kPushes = 2;
constexpr const char* kRollingSound = "eff_10_dough";

}  // namespace

void Cut::DoughMake() {
  _pushObj = Instantiate(_plan.dough, Panel());
  _banjuk = _pushObj->Child("dough")->Get<Skeleton>();
  _arrowSpr = NewArrow(4, FromTop(826, 395));
  _arrowSeq = Bob(_arrowSpr, {0, 100}, 0.5s);
}

void Cut::RollPin() {
  const Obj pin = _pushObj->Child("pin");
  // The first push rolls along y (axis 1), the next along x (axis 0).
  const int axis = _banjukCnt == 0 ? 1 : 0;
  const float along = TouchPos()[axis];
  const bool is_in_band = along > kPinBands.min[axis] && along < kPinBands.max[axis];
  SetPinTurning(is_in_band);
  if (is_in_band) pin->position[axis] = along;
  // The pin's distance decides, not the finger's: a finger outside the band leaves the pin where
  // it is, and the dough may go on moving.
  SetDoughMoving(Distance(pin->position, _banjuk->Owner()->position) < kPinReach);
}

void Cut::RestPin() {
  SetPinTurning(false);
  SetDoughMoving(false);
}

void Cut::SetPinTurning(bool turning) {
  // RollPin calls this on every move of the finger, so an unchanged state must not restart the
  // routine.
  if (std::exchange(_rolling, turning) == turning) return;
  StopRoutine("Rolling");
  if (turning) StartRoutine(Rolling(), "Rolling");
}

void Cut::SetDoughMoving(bool moving) {
  if (std::exchange(_isDoughMoving, moving) == moving) return;
  // A push starts its animation once; after that, pausing and resuming is done by the time scale
  // below.
  if (moving && !_banjukStarted) PushDough(_banjukCnt);
  _arrowSpr->SetActive(!moving);
  _banjuk->timeScale = moving ? 1 : 0;
  moving ? LoopEffect(kRollingSound) : StopEffect(kRollingSound);
}

void Cut::PushDough(int num) {
  _banjukStarted = true;
  _banjuk->Play(num + 1, std::to_string(num + 1), false).OnComplete([this, num] { StartRoutine(CompletePush(num)); });
}

Routine Cut::Rolling() {
  const Obj pin = _pushObj->Child("pin");
  while (true) {
    pin->Child(_pinFrame)->SetActive(false);
    _pinFrame = 1 - _pinFrame;
    pin->Child(_pinFrame)->SetActive(true);
    co_await 0.15s;
  }
}

Routine Cut::CompletePush(int num) {
  StopEffect(kRollingSound);
  // Set directly, because SetDoughMoving(false) would show the arrow and stop the skeleton's time,
  // which the folds still need running.
  _isDoughMoving = false;
  SetPinTurning(false);
  LockTouches();
  const Obj flour = _pushObj->Child("flour");
  flour->SetActive(true);
  flour->Get<Skeleton>()->PlayAfresh(1, "animation", false);

  const bool is_flat = num + 1 == kPushes;
  const bool ends_stage = is_flat && FollowingStep() == CutStep::None;
  Cheer(ends_stage);
  if (ends_stage) {
    EndStage();
    co_return;
  }
  Celebrate(_banjuk->Owner()->position);
  if (is_flat) {
    for (const Obj frame : _pushObj->Child("pin")->Children()) Tween::Fade(frame, 0, 1s);
    if (FollowingStep() == CutStep::Folding) Game().NarrPlay(1s);
  }
  co_await 2s;
  // RollPin picks its axis from this count, so it changes only after the pause, together with the
  // flag that lets the next push start.
  _banjukCnt = num + 1;
  _banjukStarted = false;
  if (is_flat && FollowingStep() == CutStep::Cutters) Game().NarrPlay(0s);
  is_flat ? NextStep() : TurnPin();
}

void Cut::TurnPin() {
  const Obj pin = _pushObj->Child("pin");
  Tween::Move(pin, FromTop(1019, 364), 0.5s);
  Tween::Rotate(pin, -90, 0.5s).OnComplete([this] {
    // The old loop holds the old end points and would pull the arrow back, so it goes before the
    // arrow is placed.
    _arrowSeq.Kill();
    _arrowSpr->position = FromTop(776, 345);
    _arrowSpr->angle = 90;
    _arrowSpr->SetActive(true);
    _arrowSeq = Bob(_arrowSpr, {100, 0}, 0.5s);
    UnlockTouches();
  });
}

void Cut::BeginFolding() {
  After(1s, [this] { UnlockTouches(); });
  _pushObj->Child("pin")->SetActive(false);
  HideArrow();
  _arrowSpr = NewArrow(3, FromTop(806, 395), 180);
  BounceArrow({0, 100});
}

void Cut::Fold() {
  // Rolling leaves the count at 2, so the first fold is an upward swipe of more than 150 and plays
  // "3"; the second goes down and plays "4".
  const bool folds_up = _banjukCnt == kPushes;
  if ((folds_up ? Swipe().y : -Swipe().y) <= kSwipeLength) return;
  ++_banjukCnt;
  PlayEffect("eff_10_fold");
  _banjuk->Play(_banjukCnt, std::to_string(_banjukCnt), false);
  Celebrate(_banjuk->Owner()->position);
  // A release during the lock is ignored, so the origin is cleared here for the next fold.
  _beginPos.reset();
  LockTouches();
  if (folds_up) {
    Tween::Fade(_arrowSpr, 0, 1.75s).OnComplete([this] {
      _arrowSpr->angle = 0;
      Tween::Fade(_arrowSpr, 1, 1s);
      UnlockTouches();
    });
    return;
  }
  Game().NarrPlay(1s);
  Tween::Kill(_arrowSpr);
  Tween::Fade(_arrowSpr, 0, 1s).OnComplete([this] {
    _maskObj = _pushObj->Child("mask");
    _maskObj->SetActive(true);
    // PunchParts later looks up this picture and punches it along with the noodles cut so far.
    _pushObj->Child("folded")->SetActive(true);
    _banjuk->Owner()->SetActive(false);
    NextStep();
    UnlockTouches();
  });
}

}  // namespace dalomi
