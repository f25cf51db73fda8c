/*
 * Runs the rice dish as a list of sub-steps and carries out the two that pour. NextStage() looks
 * up the style at _gameSubStep and sets up its scene; touch moves then start or stop the matching
 * work, and CompleteAction() moves the index on and calls NextStage() again after a pause. Pouring
 * is a routine whose progress lies in the scale of the pile or the height of the water, so lifting
 * the finger merely pauses it. _animateState lets repeated starts and stops pass without effect.
 */
#include "stages/prepare/make_rice.h"

namespace dalomi {
namespace {

constexpr float COLLECTFULLAREA = 350;
constexpr float kFullPile = 99;
constexpr float kPileStep = 0.5F;
constexpr float kWaterLine = FromTop(0, 390.5F).y;
constexpr float kWaterStep = 1.5F;
constexpr int kSecondBowlOrder = 202;
constexpr int kClosedPotOrder = 10;
constexpr Vec2 kRipple{2, -2};

}  // namespace

void MakeRice::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _bowlAnim = Panel()->Child(2);
  _sourcePanel = Panel()->Child(3);
  _potAnim = Panel()->Child(4);
  _ricePanel = Basin()->Child(2);
  _potBackdrop.Add(PotBackdrop());
  const auto pot = _potAnim->Get<Skeleton>();
  // "3" and "4" are the numbers of kPotIdle and kPotHeld, between which the pot goes back and
  // forth; "5" is the ending that FinishCooking() plays.
  pot->SetMix("3", "4", 0.15s);
  pot->SetMix("4", "3", 0.15s);
  pot->SetMix("4", "5", 0.1s);
}

void MakeRice::SetFood(int) {
  Invoke("NextStage", 2s, [this] { NextStage(); });
}

void MakeRice::NextStage() {
  switch (CurrentStyle()) {
    case Style::PourRice:
    case Style::PourWater:
      return OfferBowl();
    case Style::Stir:
      return OfferStirring();
    case Style::Cook:
      return OfferPot();
    case Style::MoveToPot:
      // This step takes no touches and moves _gameSubStep on by itself, without CompleteAction().
      StartRoutine(MoveToPot());
  }
}

// The number passed in is ignored and 2 goes to the base instead. At the end of the game
// _gameSubStep stays where it is, so CurrentStyle() still finds the last entry of the list.
void MakeRice::CompleteAction(bool endGame, const std::string& subSound, bool subCharacter, int, Seconds delay) {
  MakeFood::CompleteAction(endGame, subSound, subCharacter, 2, delay);
  LockTouches();
  DestroyGauge();
  if (endGame) return;
  ++_gameSubStep;
  Invoke("NextStage", 1.5s, [this] { NextStage(); });
}

void MakeRice::Celebrate() { Sparkle({300, 300}, Basin()->position); }

void MakeRice::touchMoved() {
  if (!IsFollowingTouch()) return;
  const Style style = CurrentStyle();
  const float distance = Distance(TouchPos(), (style == Style::Cook ? _potAnim : Pile())->position);
  // At a distance of exactly 350 pouring stops, while stirring and holding the pot go on.
  switch (style) {
    case Style::PourRice:
    case Style::PourWater:
      return distance < COLLECTFULLAREA ? StartPouring() : StopPouring();
    case Style::Stir:
      if (distance > COLLECTFULLAREA) return StopStirring();
      // Has to come before MixBowl(), which may finish the stirring: StopStirring() does nothing
      // unless the state is already kWorking.
      StartStirring();
      return MixBowl(TouchPos());
    case Style::Cook:
      return distance <= COLLECTFULLAREA ? TouchPot() : LeavePot();
    case Style::MoveToPot:
      return;
  }
}

void MakeRice::touchEnded() {
  if (!IsFollowingTouch()) return;
  _isBeginTouch = false;
  switch (CurrentStyle()) {
    case Style::PourRice:
    case Style::PourWater:
      return StopPouring();
    case Style::Stir:
      return StopStirring();
    case Style::Cook:
      return LeavePot();
    case Style::MoveToPot:
      return;
  }
}

void MakeRice::OfferBowl() {
  Game().NarrPlay(0.5s);
  if (_gameSubStep > 0) _bowlAnim->SetOrder(kSecondBowlOrder);
  _bowlAnim->SetActive(true);
  _bowlAnim->SetAlpha(0);
  Tween::Fade(_bowlAnim, 1, 1s);
  StartRoutine(TouchPossible(1s));
}

void MakeRice::SetAnimation(State state) {
  _animateState = state;
  _bowlAnim->Get<Skeleton>()->PlayAfresh(state, std::to_string(state), true);
}

void MakeRice::StartPouring() {
  if (_animateState == kWorking) return;
  const bool is_water = CurrentStyle() == Style::PourWater;
  LoopEffect(is_water ? "eff_4_1_2" : "eff_3_1");
  SetAnimation(kWorking);
  if (is_water) {
    // Clears what is left of a settling shake, so that the endless one starts from the true scale.
    StillWater();
    for (const Obj layer : WaterLayers()) Tween::ShakeScale(layer, kRipple, 0.75s, 2).Loops(kForever);
  }
  StartRoutine(PourBowl(), "PourBowl");
}

void MakeRice::StopPouring() {
  if (_animateState == kResting) return;
  const bool is_water = CurrentStyle() == Style::PourWater;
  // The effect is chosen by the current style, so pouring has to be stopped before
  // CompleteAction() moves _gameSubStep on.
  StopEffect(is_water ? "eff_4_1_2" : "eff_3_1");
  SetAnimation(kResting);
  StopRoutine("PourBowl");
  if (is_water) SettleWater(1.5s);
}

Routine MakeRice::PourBowl() {
  if (CurrentStyle() == Style::PourRice) {
    // A pile at scale 50 needs 98 steps of 0.5 to reach 99, about a second of pouring.
    while (Pile()->scale.x < kFullPile) {
      Pile()->scale += kPileStep;
      co_await 0.01s;
    }
    co_return FinishRice();
  }
  // The first layer decides for both, and may end up to one step above the line.
  while (WaterLayers()[0]->position.y < kWaterLine) {
    for (const Obj layer : WaterLayers()) layer->position.y += kWaterStep;
    co_await 0.01s;
  }
  FinishWater();
}

void MakeRice::FinishRice() {
  StopPouring();
  Tween::ShakeScale(Pile(), {1, 1}, 1s, 3);
  FadeAway(_bowlAnim, 1s);
  Celebrate();
  FinishSubStep();
}

void MakeRice::FinishWater() {
  Celebrate();
  StopPouring();
  // Replaces the longer shake that StopPouring() has just begun.
  SettleWater(1.25s);
  Tween::Fade(_bowlAnim, 0, 1s);
  FinishSubStep();
  After(1.4s, [] { PlayEffect("eff_15_cap"); });
  // The bowl has faded out after 1s and is switched off at 1.515s, just after the sound at 1.4s;
  // the second layer of water goes at 2.015s.
  NewSequence()
      .Wait(1.515s)
      .Call([this] {
        _bowlAnim->SetActive(false);
        _potAnim->SetOrder(kClosedPotOrder);
      })
      .Wait(0.5s)
      .Call([this] { WaterLayers()[1]->SetActive(false); });
}

// A shake that is cut short leaves its layer askew, and a tapping child cuts many short.
void MakeRice::StillWater() {
  for (const Obj layer : WaterLayers()) {
    Tween::Kill(layer);
    layer->SetScale(kPixelsPerUnit);
  }
}

void MakeRice::SettleWater(Seconds time) {
  StillWater();
  for (const Obj layer : WaterLayers()) Tween::ShakeScale(layer, kRipple, time, 2);
}

Sprite MakeRice::PotBackdrop() {
  return Util::getInstance().GetAtlas(Util::AtlasName::BackGroundAtlas).GetSprite("9-2_back");
}

}  // namespace dalomi
