/*
 * Takes the spots through three passes: rice, rubbing and topping. _step and _spoonMaterialNum
 * together tell the passes apart, and _successCnt names the current spot. MakeStage offers a spot
 * and unlocks touches; SuccessAction and FinishShaping raise the count, then go on to the next
 * spot or open a pass through BeginPass, until the topping pass ends the stage.
 */
#include "stages/pour/coat/powder_shusi.h"

namespace dalomi {
namespace {

constexpr Vec2 kSpoonOverRice{48, 215};
constexpr const char* kRubbingSound = "eff_29_bab_rounding";
constexpr float kRubbingSoundReach = 120;
constexpr float kShortestRub = 5;
constexpr float kProgressPerRub = 0.1F;
constexpr float kPattedProgress = 2;
constexpr float kShapedProgress = 6;
constexpr Vec2 kSpotPunch{0.1F, 0.1F};

}  // namespace

void Powder_shusi::SetFood(int) {
  _spoonTool = Panel()->Child("spoon");
  _materialList = Panel()->Child("pieces")->Children();
  After(1s, [this] {
    FirstNarr(2s);
    MakeStage();
  });
}

void Powder_shusi::MakeStage() {
  _step == STEP::RiceDown ? OfferSpoon() : OfferRubbing();
  UnlockTouches();
}

void Powder_shusi::OfferSpoon() {
  _spoonTool->Child(0)->SetAlpha(1);
  _spoonTool->position = Spot()->position + (_spoonMaterialNum == kTopping ? kSpoonOverRice : kSpoonOverPiece);
  _spoonTool->SetActive(true);
  ShowSwipeArrow(Spot()->position + kArrowOverPiece);
}

void Powder_shusi::OfferRubbing() {
  // Progress belongs to a single spot, so each one starts from nothing.
  _changedValue = 0;
  _arrowSpr = NewArrow(1, Spot()->position);
  _arrowSpr->SetScale(50);
  Tween::Rotate(_arrowSpr, -360, 2s, Turn::Full).Ease(Linear).Loops(kForever);
}

void Powder_shusi::touchBegan() {
  if (!IsLocked()) _isBeginTouch = true;
}

void Powder_shusi::touchMoved() {
  if (!IsGestureOpen()) return;
  if (_step == STEP::RiceSpread) return Rub();
  if (IsTouching(Tray(), kSwipeReach)) _swipe.StartAt(TouchPos());
  if (_swipe.HasFallen(TouchPos(), kSwipeLength)) StartRoutine(SuccessAction());
}

void Powder_shusi::touchEnded() {
  if (!IsGestureOpen()) return;
  _isBeginTouch = false;
  _swipe.Forget();
  _lastRubX = 0;
  StopEffect(kRubbingSound);
  if (_step == STEP::RiceSpread) {
    _arrowSpr->SetActive(true);
  } else if (IsTouching(Spot(), kTapReach) || IsTouching(_spoonTool, kTapReach)) {
    StartRoutine(SuccessAction());
  }
}

Routine Powder_shusi::SuccessAction() {
  co_await LowerSpoon(_spoonTool);
  // The spoon's material doubles as the child index: kRice shows child 0 and kTopping child 3.
  Spot()->Child(_spoonMaterialNum)->SetActive(true);
  co_await TipSpoon(_spoonTool);
  Tween::PunchScale(Spot(), kSpotPunch, 0.5s, 0, 1);
  Burst(Spot()->position);
  co_await PutSpoonAway(_spoonTool, _successCnt);
  ++_successCnt;
  if (!IsPassDone()) {
    MakeStage();
  } else if (_spoonMaterialNum == kRice) {
    FirstNarr(0s);
    BeginPass(STEP::RiceSpread);
    co_await 1s;
    MakeStage();
  } else {
    RevealCard(StageNumber() - 1);
    Finish();
  }
}

void Powder_shusi::Rub() {
  if (!IsTouching(Spot(), kRubbingSoundReach)) StopEffect(kRubbingSound);
  // Only sideways movement counts, measured from the last counted x. After 300, a touch at 304 is
  // ignored and one at 305 is a rub.
  if (!IsTouching(Spot(), kTapReach) || std::abs(TouchPos().x - _lastRubX) < kShortestRub) return;
  _lastRubX = TouchPos().x;
  RiceSpreadAction();
}

void Powder_shusi::RiceSpreadAction() {
  PlayEffect(kRubbingSound);
  _arrowSpr->SetActive(false);
  // Remembering the state before the step lets the patted look fade in once, in the rub that
  // crosses 2. At 0.1 a rub that takes about 20 rubs, and the finished shape about 60.
  const bool was_loose = _changedValue <= kPattedProgress;
  _changedValue += kProgressPerRub;
  if (was_loose && _changedValue > kPattedProgress) Tween::Fade(Spot()->Child(kPatted), 1, 0.25s);
  if (_changedValue > kShapedProgress) StartRoutine(FinishShaping());
}

Routine Powder_shusi::FinishShaping() {
  StopEffect(kRubbingSound);
  LockTouches();
  HideArrow();
  co_await Tween::Fade(Spot()->Child(kShaped), 1, 0.25s);
  co_await Tween::PunchScale(Spot(), kSpotPunch, 0.75s, 0, 1);
  Burst(Spot()->position);
  ++_successCnt;
  if (IsPassDone()) {
    Game().NarrPlay(1.5s);
    BeginPass(STEP::RiceDown);
    SetSprite(_spoonTool->Child(0), StageSprite("29_2_c"));
    // Besides choosing the child and the spoon's height, this sends the end of the next spoon pass
    // to the branch that finishes the stage.
    _spoonMaterialNum = kTopping;
  }
  co_await 1s;
  MakeStage();
}

void Powder_shusi::BeginPass(STEP step) {
  _step = step;
  _successCnt = 0;
  // A release during a lock does not clear the swipe, so an old start could otherwise set off the
  // spoon in the new pass.
  _swipe.Forget();
  CelebrateStep();
}

}  // namespace dalomi
