#pragma once

#include "core/stage/touch_following_stage.h"

namespace dalomi {

// The blender. Fruit drops into the jar, the lid closes, and the child holds the knob until the fruit is juice: once
// with strawberries for ice cream, and three times over for candy.
class Mix : public TouchFollowingStage {
 public:
  enum class FoodStep { Lemon, WaterMelon, Grapes };

  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  void touchMoved() override;
  void touchEnded() override;

 private:
  struct Fruit;
  // Values of `_animateState`.
  enum State { kStopped = 1, kRunning };

  const Fruit& CurrentFruit() const;
  bool IsLastBatch() const { return !IsDish(GameMode::Candy) || _currentFoodStep == FoodStep::Grapes; }
  void StartBatch();
  void CreateFood();
  Routine CloseLid();
  void MakeGauge();
  void Blend();
  void StartAnimation();
  void StopAnimation();
  void MixSourceView(float fill);
  Routine MixBowl();
  void EndBatch();
  Routine ResetStage();
  void Finish();

  Obj _handleObj;
  Obj _headObj;
  Obj _arrowObj;
  Obj _sourceSkeleton;
  // The three layers of juice, and the meter on the base.
  Obj _mixerSource;
  Obj _mixerSource_;
  std::vector<Obj> _materialList;
  FoodStep _currentFoodStep = FoodStep::Lemon;
};

}  // namespace dalomi
