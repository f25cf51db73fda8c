#pragma once

#include "stages/pour/coat/coating_stage.h"
#include "stages/pour/coat/swipe.h"

namespace dalomi {

// Coats chicken, sausage slices or corn dogs: one tap or downward swipe pours the crumbs or egg over the tray, and a
// tap on each piece rolls it in them.
class Powder : public CoatingStage {
 public:
  void SetFood(int gamemode) override;

 protected:
  void OnStart() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  void NextStage();
  void SuccessAction();
  Routine SpreadCoating();
  void Coat(const std::vector<Obj>& pieces);
  void ShowCoated(const std::vector<Obj>& pieces);
  Routine EndCoating();
  bool IsAllCoated() const { return _successCnt == std::ssize(_chickenPieces); }

  bool _isPoured = false;
  Swipe _swipe;
  Obj _breadGaru;
  Obj _coatingLayer;
  Obj _coatingEffect;
  std::vector<Obj> _chickenPieces;
};

}  // namespace dalomi
