#pragma once

#include "core/stage/make_food.h"

namespace dalomi {

// The grill of six fish-shaped moulds: oil it, pour batter into each, add a filling, cover that with batter, and tap
// each fish twice to bake it.
class Boil_FishBread : public MakeFood {
 public:
  enum class STEP { Oil, BanjukDown, CongDown, BreadFired };

  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  static constexpr int kMoulds = 6;

  Obj Mould(int index) const { return _fishBreadGrill->Child("moulds")->Child(index); }
  Obj SpoonFilling() const { return _spoonTool->Child(_successCnt < kMoulds / 2 ? 0 : 1); }
  bool IsNear(Obj object) const;
  void FireOnAction();
  void NextStage(STEP step);
  void Praise(bool laughs);
  Routine MaterialMake();
  Routine OilGrill();
  Routine PourBatter();
  Routine OfferFilling();
  Routine DropFilling();
  Routine Bake(int index);
  Routine Finish();

  Obj _fishBreadGrill;
  // The oil or the batter jug, while it can be tapped.
  Obj _materialAnimation;
  Obj _material;
  Obj _spoonTool;
  Obj _arrowSpr;
  Handle<Skeleton> _fireAnimation;
  STEP _currentStep = STEP::Oil;
  bool _isFilled = false;
  int _successCnt = 0;
  // Where the first drag of the filling step began; every later one is measured from it too.
  std::optional<Vec2> _beginPos;
  std::array<int, kMoulds> _materialsSuccessCnt{};
};

}  // namespace dalomi
