// Stirring: what was added dissolves while the mixture, or a dough, takes its place.

#include "stages/pour/churn/pour_and_churn.h"

namespace dalomi {
namespace {

constexpr float kStirReach = 400;
constexpr Vec2 kWhiskFromFinger{50, 50};
// The least sideways movement that counts as stirring.
constexpr float CHANGEPOSCHECK = 0.2F;

constexpr float kFillPerStir = 0.002F;
constexpr float kDissolvePerStir = 0.0032F;
constexpr float kFirstMixPerStir = 0.006F;
constexpr float kLiquidShrinkPerStep = 0.015F;
constexpr int kBurstSpread = 100;

constexpr Vec2 kDoughPlace = FromTop(819, 373);
constexpr int kKneadingPoses = 3;
constexpr int kSettledMixOrder = 2;

void AddAlpha(Obj object, float amount) { object->SetAlpha(object->Alpha() + amount); }

// Scales kFirstMixPerStir, giving 0.006 a stir for a sauce, 0.003 for a batter or any dough, and
// 0.0024 otherwise. The || binds tighter than the ?:, so both of its sides choose 0.5.
float FirstMixPace(const PourPlay& play) {
  if (play.blend == PourPlay::Blend::Sauce) return 1;
  return play.blend == PourPlay::Blend::Batter || !play.dough.empty() ? 0.5F : 0.4F;
}

}  // namespace

void PourAndChurn::SetOutChurn() {
  MakeGaugeBar({FromTop(861, 655), FromTop(861, 655), FromTop(585, 654)}, _play.icon);
  StartRoutine(HintAction(), "HintAction");
  // An earlier churn may have switched the liquid off while blending.
  Contents(kLiquid)->SetActive(true);
  if (_pourSource && !Step().keepsPoured) _pourSource->SetActive(false);
  UnlockAfter(1s);
}

Routine PourAndChurn::HintAction() {
  co_await 3s;
  if (!_arrowSpr) _arrowSpr = NewStirArrow(_bowl->position, 2s);
  _arrowSpr->SetActive(true);
}

// There is no press for this style, so a drag begun anywhere takes up the whisk.
void PourAndChurn::DragWhisk(Vec2 touch) {
  _pickedTempObj = _material;
  _material->SetOrder(PICKLAYERORDER);
  _material->position = touch + kWhiskFromFinger;
  if (!IsNearBowl(touch, kStirReach)) return;
  if (_arrowSpr) _arrowSpr->SetActive(false);
  MixBowl(touch);
}

void PourAndChurn::ReleaseWhisk(Vec2 touch) {
  if (!_pickedTempObj) return;
  PutBack();
  StopEffect(StirSound());
  TurnContents(touch, 1s);
  // Cleared only after the last turn, which still measures from where this stroke began. The next
  // stroke sets its own start.
  _firstAngle.reset();
  Wobble(_sourcesPanel->Children(), Game()._shakeScale);
  StopKneading();
  if (_arrowSpr) StartRoutine(HintAction(), "HintAction");
}

// The contents follow the angle that the finger has gone round since the stroke began. Returns that angle.
float PourAndChurn::TurnContents(Vec2 touch, Seconds time) {
  const Vec2 arm = touch - kMixingPoint;
  const float bearing = Degrees(std::atan2(arm.y, arm.x));
  if (!_firstAngle) _firstAngle = bearing;
  // A stroke that begins at a bearing of 30 degrees and has reached 75 turns the layers to 45.
  const float angle = bearing - *_firstAngle;
  for (const Obj layer : _sourcesPanel->Children()) Tween::Rotate(layer, angle, time);
  return angle;
}

// A wobble comes to rest at the size it began at, so one that began during another would keep that one's swing for
// good. The one still running is cut short and its layer set back first.
void PourAndChurn::Wobble(const std::vector<Obj>& layers, float strength) {
  if (_play.firm) return;
  std::erase_if(_wobbles, [](const Wobbling& wobbling) { return !wobbling.tween.IsAlive(); });
  for (const Obj layer : layers) {
    if (const auto running = std::ranges::find(_wobbles, layer, &Wobbling::layer); running != _wobbles.end()) {
      running->tween.Kill();
      layer->scale = running->rest;
      _wobbles.erase(running);
    }
    // Braces evaluate from left to right, so the resting size is read before the shake starts to
    // change it. The added 1 keeps the last argument at 1 or more for a strength below 1.
    _wobbles.push_back(
        {layer, layer->scale, Tween::ShakeScale(layer, Vec2(strength), 1.5s, static_cast<int>(strength) + 1)});
  }
}

void PourAndChurn::MixBowl(Vec2 touch) {
  const float angle = TurnContents(touch, 0.2s);
  const Obj liquid = Contents(kLiquid);
  if (_play.liquidShrinks && liquid->scale.x > 0) liquid->scale -= kLiquidShrinkPerStep;
  if (!_beginTouchPos) _beginTouchPos = touch;
  // Turning and shrinking follow each movement, but only sideways travel counts as a stir. The
  // reference point stays put until then, so small moves add up: from x 800, a move to 800.1 is
  // ignored, and one on to 800.3 counts.
  if (std::abs(touch.x - _beginTouchPos->x) <= CHANGEPOSCHECK) return;
  _beginTouchPos = touch;

  PlayEffect(StirSound());
  if (!std::exchange(_isFirst, true)) PlayEffect("eff_fleni_fb_10");
  for (const Obj layer : _sourcesPanel->Children()) {
    if (!_dough && layer->tag != "notFade") AddAlpha(layer, -kDissolvePerStir);
  }
  CheerOn(GaugeFill());
  // Checked before the gauge is raised, so the churn ends on the stir after the one that fills it.
  // At 0.002 a stir, that is about 500 stirs.
  if (GaugeFill() >= 1) return FinishChurn(angle);

  const float fill = FillGauge(kFillPerStir);
  if (_play.blend == PourPlay::Blend::Sauce) BlendSauce(fill);
  if (_play.blend == PourPlay::Blend::Batter) BlendBatter(fill);
  if (!_play.dough.empty()) WorkDough(fill);
  if (!_dough) AddAlpha(Contents(kFirstMix), FirstMixPace(_play) * kFirstMixPerStir);
}

void PourAndChurn::CheerOn(float fill) {
  if (_fifths.Reach(fill)) {
    const Vec2 scatter{Random::Int(-kBurstSpread, kBurstSpread), Random::Int(-kBurstSpread, kBurstSpread)};
    Game().ShowRightParticle(_sourcesPanel->position + scatter, false, false, 0, _play.icy);
  }
  CheerHalfWay(fill);
}

void PourAndChurn::BlendSauce(float fill) {
  // The active liquid doubles as a flag that this has yet to run. The loop also hides the third
  // mix and whatever was added to the bowl, leaving the first two mixes.
  if (fill >= 0.5F && Contents(kLiquid)->IsActiveSelf()) {
    for (int i = kLiquid; i < _sourcesPanel->ChildCount(); ++i) _sourcesPanel->Child(i)->SetActive(false);
  }
  if (Contents(kFirstMix)->Alpha() >= 1) AddAlpha(Contents(kSecondMix), 0.005F);
}

void PourAndChurn::BlendBatter(float fill) {
  if (fill < 0.3F) return AddAlpha(Contents(kFirstMix), 0.005F);
  if (!_play.liquidStays) Contents(kLiquid)->SetActive(false);
  // The span from 0.3 to 0.6 lasts about 150 stirs. Even if the second mix also loses 0.0032 a
  // stir in MixBowl, it gains 150 x 0.0068 = 1.02, enough to turn opaque.
  fill < 0.6F ? AddAlpha(Contents(kSecondMix), 0.01F) : AddAlpha(Contents(kThirdMix), 0.015F);
}

void PourAndChurn::WorkDough(float fill) {
  if (fill >= 0.75F) Contents(kLiquid)->SetActive(false);
  if (_dough) {
    // Starts the kneading once per stroke; StopKneading clears the flag on release, so the next
    // stroke starts it again.
    if (!std::exchange(_changedDough, true)) StartRoutine(ChangeDough(), "ChangeDough");
  } else if (Contents(kFirstMix)->Alpha() >= 1) {
    // Once the dough exists, MixBowl stops changing the layers' alpha, which leaves these fades
    // undisturbed.
    for (const Obj layer : _sourcesPanel->Children()) FadeAway(layer, 1s);
    _dough = NewPart("Dough_" + _play.dough);
    _dough->position = kDoughPlace;
    FadeIn(_dough);
  }
}

// Cycles poses 0, 1, 2 and back to 0, and runs until StopKneading ends it.
Routine PourAndChurn::ChangeDough() {
  for (;;) {
    ShowDoughPose((_doughCnt + 1) % kKneadingPoses);
    co_await 0.35s;
  }
}

void PourAndChurn::ShowDoughPose(int pose) {
  _dough->Child(std::exchange(_doughCnt, pose))->SetActive(false);
  _dough->Child(pose)->SetActive(true);
}

void PourAndChurn::StopKneading() {
  _changedDough = false;
  StopRoutine("ChangeDough");
}

void PourAndChurn::FinishChurn(float angle) {
  StopRoutine("HintAction");
  StopEffect(StirSound());
  StopKneading();
  // Child 3, just past the kneading poses, is the finished dough. Kneading has to be stopped
  // first, or its routine would replace this pose.
  if (_dough) ShowDoughPose(kKneadingPoses);
  Tween::Fade(Contents(kLiquid), 0, 0.5s);
  if (_play.hidesFirstMix) Contents(kFirstMix)->SetActive(false);
  FadeAway(_material, 0.5s);
  Sparkle(kWideSparkle, kMixingPoint);
  if (!Step().nextMixes.empty()) StartNextMixture(angle);
  // Comes after StartNextMixture, so that the mixture just added, now the last child, is the one
  // to wobble.
  Wobble({_sourcesPanel->Children().back()}, Game()._shakeScale - 1);
  // Has to come last, because it advances the sub-step and Step() would then describe the next
  // one.
  CompleteWithLaugh();
}

// The finished mixture stays in the bowl as the first ingredient of the next.
void PourAndChurn::StartNextMixture(float angle) {
  DestroyGauge();
  // The copy goes in before SetMixes makes the layers transparent for their new pictures, and
  // takes their angle so that the mixture does not seem to jump.
  AddToBowl(_play.mixes.back(), kSettledMixOrder)->angle = angle;
  SetMixes(Step().nextMixes);
  _play.icon = Step().nextIcon;
  _isFirst = false;
}

}  // namespace dalomi
