#pragma once

#include <bitset>

#include "stages/pour/coat/coating_stage.h"
#include "stages/pour/pause_watch.h"

namespace dalomi {

// Builds the pizza: the child drags the dough onto the board, holds the sauce over it, drags four toppings on, and
// holds the cheese over five spots.
class PourAndChurn_Pizza : public CoatingStage {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  bool TakesTouches() const override { return !IsPaused() && _stepOneGameStart; }
  void OnLateUpdate() override;
  void OnUpdate() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  enum class Step { Dough, Sauce, Toppings, Cheese };
  static constexpr int kCheeseSpots = 5;
  static constexpr int kNone = -1;
  static constexpr float kNoSpotChosen = 10000;

  Routine NextStage(Step step);
  void SuccessStage();
  // Those of the present step that have not been used yet.
  std::vector<Obj> WaitingMaterials() const;
  void HintAtMaterials();
  bool IsDragStep() const { return _step == Step::Dough || _step == Step::Toppings; }
  bool IsOverPizza() const;

  void PickUp(Obj material);
  void DragItem();
  Routine BounceAction(Obj item);
  void DropItem();
  void PlaceTopping(int index);

  // The sauce bottle or the bag of cheese that follows the finger.
  Obj Tool() const { return Panel()->Child(_step == Step::Sauce ? "sauce_bottle" : "cheese_bag"); }
  void TakeTool(Obj material);
  void PutToolBack();
  void RetireTool();
  void SetFlowing(bool flowing);
  void MoveSauce();
  void CheeseTopping();
  void CheeseDefaultSetting();
  Routine FadeInAction(Obj picture, float per_step);
  Routine SpreadSauce();
  Routine SprinkleCheese(int spot);
  void CountCheese(int spot);

  Step _step = Step::Dough;
  bool _stepOneGameStart = false;
  bool _isInArea = false;
  bool _isFlowing = false;
  std::vector<Obj> _materialObjList;
  Obj _dough;
  Obj _katchup;
  Obj _topping;
  Obj _cheese;

  // The held dough or topping, and where it waited.
  Obj _tempObj;
  Vec2 _beginPos{0, 0};

  // The cheese spot being covered, and how near the finger was when it chose that one.
  int _beginNum = kNone;
  float _minDistance = kNoSpotChosen;
  std::bitset<kCheeseSpots> _successPiece;
  PauseWatch _pauseWatch;
};

}  // namespace dalomi
