#pragma once

#include "stages/pour/coat/coating_stage.h"
#include "stages/pour/coat/swipe.h"

namespace dalomi {

// Pipes donuts or macaron shells, one for each tap on the bag. In its second play it pipes cream onto the baked
// shells instead, and the child then pushes a top down onto each.
class Powder_donut : public CoatingStage {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  bool TakesTouches() const override { return _touchedOn && MakeFood::TakesTouches(); }
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  enum class Step { Piping, Topping };

  Routine NextStage();
  Routine OfferItem();
  void BeginTopping();
  Routine Pipe();
  void PushTopDown();
  void EndPiping();
  Obj CurrentItem() const { return _donutObj->Child(_successCnt); }

  bool _fillsShells = false;
  bool _touchedOn = false;
  Step _step = Step::Piping;
  Swipe _swipe;
  Obj _donutObj;
  Obj _donutMaterial;
  Obj _bag;
};

}  // namespace dalomi
