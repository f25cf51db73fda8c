#pragma once

#include "stages/pour/coat/coating_stage.h"
#include "stages/pour/coat/swipe.h"

namespace dalomi {

// Makes four pieces of sushi in three passes: the spoon sets rice down on each spot, the child rubs each heap into
// shape, and the spoon lays a topping on each.
class Powder_shusi : public CoatingStage {
 public:
  enum class STEP { RiceDown, RiceSpread };

  void SetFood(int gamemode) override;

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  // The children of a spot.
  enum Layer { kRice, kPatted, kShaped, kTopping };

  void MakeStage();
  void OfferSpoon();
  void OfferRubbing();
  Routine SuccessAction();
  void Rub();
  void RiceSpreadAction();
  Routine FinishShaping();
  void BeginPass(STEP step);
  Obj Spot() const { return _materialList.at(_successCnt); }
  bool IsPassDone() const { return _successCnt == std::ssize(_materialList); }

  STEP _step = STEP::RiceDown;
  Layer _spoonMaterialNum = kRice;
  Swipe _swipe;
  float _lastRubX = 0;
  float _changedValue = 0;
  std::vector<Obj> _materialList;
  Obj _spoonTool;
};

}  // namespace dalomi
