#pragma once

#include "stages/pour/coat/coating_stage.h"

namespace dalomi {

// Fills three lollipop moulds: a jug of fruit syrup waits over each in turn, and one tap pours it.
class Powder_candy : public CoatingStage {
 public:
  enum FoodStep { Grapes, WaterMelon, Lemon, AllPoured };

  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  void touchBegan() override;

 private:
  void NextStage();
  Routine SuccessAction();

  FoodStep _currentFoodStep = Grapes;
  Obj _candyObj;
  Obj _jugs;
};

}  // namespace dalomi
