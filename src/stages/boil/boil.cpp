// What the three kinds of pot share: setting up, the fire, and handing each touch to the step's gesture.

#include "stages/boil/boil.h"

namespace dalomi {

using enum BoilStyle;

// The argument is ignored: the sub-game type chooses the pot. The still water can be null, which
// SetUpPot checks.
void Boil::SetFood(int) {
  _fireAnimation = Panel()->Child("fire")->Get<Skeleton>();
  _smokeAnimation = Panel()->Child("smoke")->Get<Skeleton>();
  _waterAnimation = Panel()->FindChild("boiling_water");
  _waterSpr = Panel()->FindChild("water");
  IsWaterPot() ? SetUpWaterPot() : SetUpPot();
}

void Boil::SetUpPot() {
  // SecondPlay must be called before SetFood, since the recipe is chosen here.
  _recipe = PotRecipe::Read(Game().dishData[_isSecondPlay ? "secondPot" : "pot"], Util::getInstance().IsKorean());
  Game()._mainCharacter = Instantiate("Prefab/Character/PourAndChurn_" + Game().characterStr, Panel())->Get<Skeleton>();
  PlayIdle(Game()._mainCharacter);
  _sourcesPanel = Panel()->Child("sources");
  _pieces = _sourcesPanel->Child("pieces");
  if (_waterSpr) _waterSpr->SetActive(!_recipe.isDry || _recipe.hasStillWater);
  After(2s, [this] { LightFire(); });
  _gameSubStep = -1;
  NextMaterial();
}

void Boil::LightFire() {
  PlayEffect("eff_3_2");
  _fireAnimation->Play(1, "1", false).OnComplete([this] {
    _fireAnimation->PlayAfresh(2, "2", true);
    // The first material is set up while the fire is still being lit. If its step is already done,
    // the touches stay locked.
    if (!_isStepDone) UnlockTouches();
    // The frying pan stops here, before the water sprite is used.
    if (IsFryingPan()) return;
    _waterSpr->SetActive(false);
    if (!_recipe.isDry) StartBoiling();
  });
}

void Boil::StartBoiling() {
  LoopEffect("eff_3_4");
  _waterSpr->SetActive(false);
  if (_recipe.liquidOrder) {
    // The exchange puts the clear liquid in place before the old one is destroyed, so
    // _waterAnimation keeps pointing at a live object. A fade of 0 seconds shows it at once.
    Destroy(std::exchange(_waterAnimation, NewLiquid("clear_water")));
    FadeSkeleton(_waterAnimation, 1, 0s);
  }
  _waterAnimation->SetActive(true);
  _smokeAnimation->PlayAfresh(1, "1", true);
}

// Where the pot's liquid lies over the food, it is drawn clear, so that what is in it shows.
Obj Boil::NewLiquid(const std::string& name) {
  const Obj liquid = Instantiate("Prefab/Boil/broth_" + name, Panel());
  if (_recipe.liquidOrder) liquid->SetOrder(*_recipe.liquidOrder);
  return liquid;
}

// The new broth fades in over the old one, which stays until then, so the pot's floor never shows through. Where
// the old one is to fade too, it takes `old_fades` to go.
void Boil::TurnBrothInto(const std::string& name, Seconds time, Seconds old_fades) {
  _hasBroth = true;
  // From here on _waterAnimation is the new broth, and the old one is reached only through
  // `before`, so a further change during the fade starts from the new one.
  const Obj before = std::exchange(_waterAnimation, NewLiquid(name));
  FadeSkeleton(_waterAnimation, 1, time);
  if (old_fades > 0s) FadeSkeleton(before, 0, old_fades);
  // The old broth must outlast both fades: with 1 second for the new and 2 for the old, it goes
  // after 2.
  After(std::max(time, old_fades), [before] { Destroy(before); });
}

void Boil::Celebrate(Vec2 size, float rise, int sprite) { Sparkle(size, kPotCentre + Vec2{0, rise}, sprite); }

void Boil::CelebrateInPot() {
  _recipe.hasWideSparkle ? Celebrate({600, 450}, _recipe.sparkleRise, 0) : Celebrate({300, 300}, _recipe.sparkleRise);
}

void Boil::GiveReward(const BoilReward& reward) {
  // At stage 5 a cardsBack of 2 reveals card 3. A value of 0 still reveals the present stage's
  // card; only an unset one reveals none.
  if (reward.cardsBack) RevealCard(StageNumber() - *reward.cardsBack);
  if (!reward.sound.empty()) PlayEffect(reward.sound);
}

void Boil::CompleteAction(bool endGame, const std::string& subSound, bool, int, Seconds) {
  // The last three arguments are replaced by fixed values, so what callers pass for them has no
  // effect. What follows depends on the pot: the water pot goes to its next stage, the others to
  // the next material after the step's own rest.
  MakeFood::CompleteAction(endGame, subSound, false, 2, 1s);
  if (IsWaterPot()) {
    After(1s, [this] { NextStage(); });
  } else {
    After(Step().rest, [this] { NextMaterial(); });
  }
}

// A finger that was lifted during a pause lets go as the game resumes.
void Boil::OnUpdate() {
  // Calling this on idle frames is harmless, as touchEnded returns unless a touch has begun.
  if (IsCurrentStage() && TakesTouches() && !Input::Held() && !Input::Released()) touchEnded();
}

void Boil::touchBegan() {
  if (IsLocked()) return;
  // Set only when touches are unlocked, so a finger that came down during a lock is ignored by
  // touchMoved and touchEnded until it presses again.
  _isBeginTouch = true;
  if (IsWaterPot()) return PressWaterPot();
  switch (Step().style) {
    case BoilAndLift:
      // With the arrow showing, a touch on what is boiling lifts it out. The fall-through gives
      // this style the same picking up as Drop and Pour.
      if (_arrowSpr && IsNear(_boilSources->WorldPosition(), PICKDISTANCE)) StartRoutine(LiftOut());
      [[fallthrough]];
    case Drop:
    case BoilStyle::Pour:
      // A material tagged "none" cannot be picked up, nor can a second one while something is
      // held.
      if (!_pickedTempObj && _material->tag != "none" && IsNear(_material->position, PICKDISTANCE)) Pick(_material);
      break;
    case Season:
      if (TapSeasoning()) return;
      break;
    case Tray:
      PickFromTray();
      break;
    case CrackEgg:
      // The egg answers only at full opacity, so taps during a fade do nothing.
      if (_prop && _prop->Alpha() == 1 && IsNear(_prop->position, PICKDISTANCE)) StartRoutine(TapEgg());
      break;
    case BoilStyle::Stir:
    case BoilStyle::Fry:
    case Fold:
      break;
  }
  MakeFood::touchBegan();
}

void Boil::touchMoved() {
  if (!_isBeginTouch || IsLocked()) return;
  if (IsWaterPot()) return HoldWaterPot();
  // Once something is held, the hint that draws attention to it stops.
  if (_pickedTempObj) StopRoutine("HintBounce");
  switch (Step().style) {
    case Drop:
    case BoilAndLift:
    case Tray:
      if (_pickedTempObj) _pickedTempObj->position = TouchPos();
      break;
    case BoilStyle::Pour:
      if (_pickedTempObj) Pour();
      break;
    case BoilStyle::Stir:
      return Stir();
    case BoilStyle::Fry:
      return Fry();
    case Fold:
      return DragToFold();
    case Season:
    case CrackEgg:
      break;
  }
}

void Boil::touchEnded() {
  // A release during a lock leaves _isBeginTouch set, so a later call from OnUpdate can still
  // finish the touch.
  if (!_isBeginTouch || IsLocked()) return;
  _isBeginTouch = false;
  if (IsWaterPot()) return ReleaseWaterPot();
  if (!_pickedTempObj) return;
  switch (Step().style) {
    case Drop:
      // A step's positive reach replaces COLLECTAREA: with 0 the drop counts within 190 of the
      // pot's middle.
      return IsNear(kPotCentre, Step().reach > 0 ? Step().reach : COLLECTAREA) ? DropIntoPot() : PutBack();
    case BoilAndLift:
      return IsNear(kPotCentre, COLLECTAREA) ? DropToBoil() : PutBack();
    case Tray:
      return DropFromTray();
    case BoilStyle::Pour:
      // While _ganjangPour is set, lifting the finger neither pauses the pouring nor puts the
      // bottle back.
      if (_ganjangPour) return;
      PausePour();
      return PutBack();
    case BoilStyle::Stir:
      // If the arrow is still there, the stirring hint starts again for the next try.
      if (_arrowSpr) StartRoutine(HintAction(), "HintAction");
      return PutBack();
    case BoilStyle::Fry:
      RestSpatula();
      return PutBack();
    case Fold:
      // The fold succeeds if _endTouchedPos holds a position, wherever the finger is lifted.
      return _endTouchedPos ? SuccessAction() : PutBack();
    case Season:
    case CrackEgg:
      break;
  }
}

}  // namespace dalomi
