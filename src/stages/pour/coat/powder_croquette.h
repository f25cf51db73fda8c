#pragma once

#include "stages/pour/coat/coating_stage.h"
#include "stages/pour/coat/swipe.h"

namespace dalomi {

// Fills and closes five croquettes or dumplings. Each gets a spoonful. Dumplings are then folded and pinched shut with
// three taps each; croquettes are shaped with three taps each, and coated in flour, egg and crumbs in turn.
class Powder_croquette : public CoatingStage {
 public:
  void SetFood(int gamemode) override;

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  enum class Task { Fill, Fold, Shape, Pour, Coat };

  void NextStage();
  void OfferSpoon();
  Routine Fill();
  void OfferFold();
  Routine Fold();
  void OfferShaping();
  void Shape(int index);
  Routine EndShaping();
  Routine OfferPour();
  Routine Pour();
  Routine Coat(Obj piece);
  Routine EndPass();
  // Cheers, and waits a moment before the next task.
  Routine EndTask();

  bool MakesDumplings() const { return IsDish(GameMode::Mandu); }
  bool IsTaskDone() const { return _successCnt == std::ssize(_materialList); }
  Obj CurrentPiece() const { return _materialList.at(_successCnt); }
  Obj Pourer() const { return Panel()->Child("pourers")->Child(_pass); }
  Obj CoatingLayer() const;

  Task _task = Task::Fill;
  int _pass = 0;
  Swipe _swipe;
  Obj _spoonTool;
  std::vector<Obj> _materialList;
  // For each piece: the hand that asks for taps, and the child that the next tap shows.
  std::vector<Obj> _arrowSprList;
  std::vector<int> _materialsSuccessCnt;
};

}  // namespace dalomi
