/*
 * Turns circling movement of the finger into rinsing. touchMoved() calls StartStirring() and then
 * MixBowl(), which turns the contents and passes sideways movement on to Rinse(); that fills the
 * gauge, and a full gauge leads to FinishStirring(). Leaving the basin or lifting the finger goes
 * to StopStirring(), which keeps the gauge.
 */
#include "stages/prepare/make_rice.h"

namespace dalomi {
namespace {

constexpr float CHANGEPOSCHECK = 0.2F;
constexpr Vec2 kStirCentre = FromTop(819, 397);

}  // namespace

void MakeRice::OfferStirring() {
  Game().NarrPlay(0s);
  UnlockTouches();
  MakeGaugeBar(kGauge, StageSprite("9_icon"));
  _arrowSpr = NewStirArrow(FromTop(820, 375), 1s);
}

void MakeRice::StartStirring() {
  if (std::exchange(_animateState, kWorking) == kWorking) return;
  LoopEffect("eff_5_1");
  if (!std::exchange(_isFirst, true)) PlayEffect("eff_fleni_fb_10");
  _arrowSpr->SetActive(false);
  const Vec2 slosh{Random::Int(-1, 1), Random::Int(-1, 1)};
  Tween::ShakePosition(_ricePanel, slosh / kPixelsPerUnit, 0.5s, 4).Loops(kForever);
  Tween::ShakeScale(_ricePanel, {0.03F, 0.03F}, 0.5s, 5).Loops(kForever);
}

void MakeRice::StopStirring() {
  if (_animateState != kWorking) return;
  _animateState = kResting;
  StopEffect("eff_5_1");
  Tween::Kill(_ricePanel);
  // A shake killed midway leaves the rice shifted and scaled, so both are put back.
  _ricePanel->position = {0, 0};
  _ricePanel->SetScale(1);
  // The next stir measures its turn from wherever the finger comes down.
  _firstAngle.reset();
  StartRoutine(HintAction(), "HintAction");
}

Routine MakeRice::HintAction() {
  co_await 3s;
  _arrowSpr->SetActive(true);
}

// Everything in the basin follows the finger round, but only sideways movement rinses.
void MakeRice::MixBowl(Vec2 touchPos) {
  const Vec2 reach = touchPos - kStirCentre;
  const float bearing = Degrees(std::atan2(reach.y, reach.x));
  if (!_firstAngle) _firstAngle = bearing;
  // A stir begun at a bearing of 30 degrees and now at 75 turns the contents to 45.
  for (const Obj child : _sourcePanel->Children()) Tween::Rotate(child, bearing - *_firstAngle, 0.2s);
  if (!_beginTouchPos) _beginTouchPos = touchPos;
  // The reference point stays until a move counts, so slow movement adds up: from x = 10, 10.1 is
  // ignored but 10.3 rinses.
  if (std::abs(touchPos.x - _beginTouchPos->x) <= CHANGEPOSCHECK) return;
  _beginTouchPos = touchPos;
  Rinse();
}

void MakeRice::Rinse() {
  if (_fifths.Reach(GaugeFill())) Burst(Pile()->position + Vec2{Random::Int(-100, 100), Random::Int(-100, 100)});
  CheerHalfWay(GaugeFill());
  if (GaugeFill() >= 1) return FinishStirring();
  const float fill = FillGauge(kGaugeStep);
  Pile()->Child("rinsed")->SetAlpha(fill);
  // Fully visible once a third of the gauge is filled.
  _sourcePanel->Child("swirl")->SetAlpha(fill * 3);
  _ricePanel->Child("starch")->SetAlpha(fill);
}

void MakeRice::FinishStirring() {
  StopStirring();
  // Has to follow StopStirring(), which starts this very hint; otherwise the arrow would come back
  // three seconds later.
  StopRoutine("HintAction");
  _arrowSpr->SetActive(false);
  Celebrate();
  FinishSubStep();
  Tween::ShakeScale(Pile(), {2.5F, 2.5F}, 1.5s, 2);
}

}  // namespace dalomi
