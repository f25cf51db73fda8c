// The way through a recipe: setting out each step, completing it, and ending the stage.

#include "stages/boil/boil.h"

namespace dalomi {
namespace {

constexpr int kMaterialOrder = 45;

}  // namespace

// The last-step check comes before the counter moves, so past the end nothing below runs. Since
// the counter is raised before it is read, it must stand at -1 for the first step to be number 0.
void Boil::NextMaterial() {
  _isBeginTouch = false;
  if (IsLastStep()) return EndRecipe();
  ++_gameSubStep;
  _isStepDone = _isAtWork = _ganjangPour = false;
  _pourCnt = _MaterialSuccessCnt = 0;
  _fifths.Reset();
  _pickedTempObj = _prop = _material = nullptr;

  // A recipe without a first line opens with no narration at all: the other branch is only for
  // later steps.
  if (_gameSubStep == 0) {
    if (_recipe.firstLine) FirstNarr(*_recipe.firstLine);
  } else if (!Step().isSilent) {
    Game().NarrPlay(0s);
  }
  // A tray step leaves _material null, and HintMaterial then bounces the children of _prop
  // instead. Elsewhere the material must exist before PrepareStep, which may swap it or give it a
  // collider.
  if (Step().style != BoilStyle::Tray) ShowMaterial();
  After(0.5s, [this] { HintMaterial(); });
  PrepareStep();
}

void Boil::ShowMaterial() {
  _material = NewSprite(fmt::format("material_{}", _gameSubStep), MaterialSprite(Step().icon), Panel(), _firstPos,
                        kMaterialOrder);
  _material->tag = "pan";
  _material->SetAlpha(0);
  Tween::Fade(_material, 1, 1s);
}

// Styles that return choose their own unlocking time, or, like BoilAndLift, unlock nothing here.
// Those that break share the one second at the end.
void Boil::PrepareStep() {
  switch (Step().style) {
    case BoilStyle::Drop:
      return UnlockAfter(Step().lockedFor);
    case BoilStyle::BoilAndLift:
      return;
    case BoilStyle::Season:
      // With the usual shownFor of 1s, the material is gone after 2s and the prop shows whole
      // after 3s, just when touches open.
      StartRoutine(SwapMaterialForProp());
      return UnlockAfter(3s);
    case BoilStyle::CrackEgg:
      StartRoutine(SwapMaterialForProp());
      return UnlockAfter(2s);
    case BoilStyle::Pour:
      PreparePour();
      break;
    case BoilStyle::Stir:
      PrepareStirring();
      break;
    case BoilStyle::Fry:
      PrepareFrying();
      break;
    case BoilStyle::Fold:
      ShowSwipeArrow();
      break;
    case BoilStyle::Tray:
      ShowTray();
      break;
  }
  UnlockAfter(1s);
}

void Boil::HintMaterial() {
  const BoilStyle style = Step().style;
  // Seasoning and egg steps are left out because SwapMaterialForProp is about to take their
  // material away.
  if (_pickedTempObj || _isStepDone || style == BoilStyle::Season || style == BoilStyle::CrackEgg) return;
  for (const Obj item : style == BoilStyle::Tray ? _prop->Children() : std::vector{_material})
    StartRoutine(HintBounce(item), "HintBounce");
}

Routine Boil::SwapMaterialForProp() {
  co_await Timer(Step().shownFor);
  co_await Tween::Fade(_material, 0, 1s);
  _prop = Instantiate(Step().prop, Panel());
  _prop->name = "prop";
  if (const auto skeleton = _prop->Get<Skeleton>()) {
    PlayIdle(skeleton);
    _prop->SetAlpha(0);
    Tween::Fade(_prop, 1, 1s);
  } else {
    for (const Obj part : _prop->Children()) Tween::Fade(part, 1, 1s);
  }
}

// A quick child can finish a step before its own unlock is due. That unlock must then open nothing.
void Boil::UnlockAfter(Seconds time) {
  if (time <= 0s) return UnlockTouches();
  // The step's number is copied when the timer starts, to be compared with the counter when it
  // runs out.
  After(time, [this, step = _gameSubStep] {
    if (step == _gameSubStep && !_isStepDone) UnlockTouches();
  });
}

// The child has done all that the step asks. Touches stay locked until the next one.
void Boil::CloseStep() {
  _isStepDone = true;
  LockTouches();
  StopRoutine("HintBounce");
}

void Boil::CompleteStep() { CompleteAction(IsLastStep(), Laugh(), false, 2, 1s); }

void Boil::TurnFireOffAndComplete() {
  PlayEffect("eff_card_touchdown");
  _fireAnimation->PlayAfresh(3, "3", false).OnComplete([this] { CompleteStep(); });
}

void Boil::EndRecipe() {
  // Silencing comes first, so that it cannot cut off sounds started below it.
  if (_recipe.endsInSilence) Util::getInstance()._effectNarrationManager->StopAllEffectSound();
  if (_recipe.hasClosingLine) Game().NarrPlay(0s);
  DestroyGauge();
  GiveReward(_recipe.reward);
  StopRoutine("ZzambbongWaterAction");
  StopEffect("eff_3_4");
  Game().EndGame(true);
}

}  // namespace dalomi
