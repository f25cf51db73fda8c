/*
 * Fills the moulds in turn, with _currentFoodStep choosing the jug, its place and the candy.
 * NextStage offers a jug, a press near it starts SuccessAction, and that raises the step and calls
 * NextStage again until AllPoured ends the stage.
 */
#include "stages/pour/coat/powder_candy.h"

namespace dalomi {
namespace {

constexpr std::array<Vec2, 3> kFoodPourPosList = {Vec2{662, 388}, Vec2{888, 560}, Vec2{1101, 388}};
constexpr Vec2 kMouldFromJug{-50, -120};
constexpr float kJugReach = 150;

}  // namespace

void Powder_candy::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _candyObj = Panel()->Child("candies");
  _jugs = Panel()->Child("jugs");
}

void Powder_candy::SetFood(int) {
  Invoke("NextStage", 2s, [this] { NextStage(); });
  Game().NarrPlay(3.5s);
}

void Powder_candy::NextStage() {
  if (_currentFoodStep == Grapes) UnlockTouches();
  if (_currentFoodStep == AllPoured) {
    Finish();
    PlayEffect("eff_success");
    return;
  }
  // For the grapes this falls into the stage change and is dropped; SetFood has asked for their line.
  FirstNarr(0s);
  _jugs->position = kFoodPourPosList[_currentFoodStep];
  FadeSkeleton(_jugs->Child(_currentFoodStep), 1, 1s);
}

void Powder_candy::touchBegan() {
  // SuccessAction asks for touches back even after the last pour, so the lock alone would not keep
  // AllPoured out.
  if (!IsLocked() && _currentFoodStep != AllPoured && IsTouching(_jugs, kJugReach)) StartRoutine(SuccessAction());
}

Routine Powder_candy::SuccessAction() {
  const Obj jug = _jugs->Child(_currentFoodStep);
  PlayEffectAgain("eff_22_candy");
  LockTouches();
  Tween::Fade(_candyObj->Child(_currentFoodStep)->Child("candy"), 1, 1s);
  jug->Get<Skeleton>()->PlayAfresh(0, "2", false);
  co_await 1s;
  Burst(_jugs->position + kMouldFromJug);
  FadeSkeleton(jug, 0, 1s);
  _currentFoodStep = static_cast<FoodStep>(_currentFoodStep + 1);
  // All the jugs hang on _jugs, which NextStage moves, so the poured one gets this second to fade
  // out first.
  co_await 1s;
  NextStage();
  co_await TouchPossible(1s);
}

}  // namespace dalomi
