#pragma once

#include <optional>

#include "core/stage/touch_following_stage.h"

namespace dalomi {

// The sink. The shower head turns to the finger and sprays the dirt off one or two batches of food, each of which then
// jumps into the bowl. Boiled noodles are rinsed instead: the water runs by itself and the child moves them under it.
class Wash : public TouchFollowingStage {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  bool TakesTouches() const override { return MakeFood::TakesTouches() && !IsLocked(); }
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  bool RinsesNoodles() const { return IsDish(GameMode::BibimNoodle); }
  float ShowerHeadMove() const;
  void MakeWashWater(float ret);

  void LayOutBatch();
  Obj NewFadingIn(std::string name, char kind, int index, Obj parent, Vec2 position, int order);
  void CountWashedDirt();
  Routine FoodScale();
  Routine FoodInBowlAction(Vec2 addPos);
  void TossIntoBowl(Vec2 target);
  Routine NextStage();
  void ChangeAnimation(bool isEndGame);
  void Finish();

  Obj Noodles() const { return _washNoodlePanel->Child(0); }
  void OfferNoodles();
  void GrabNoodles();
  void DragNoodles();
  void RinseNoodles();
  void FinishNoodles();
  void SwishNoodles();
  void RepeatBounce();

  Obj _showerHead;
  Obj _washFoodPanel;
  std::vector<Obj> _washFoodList;
  std::vector<Obj> _washDustList;

  Obj _washNoodlePanel;
  // How far the noodles are to the right of the finger that drags them.
  float _beginPosX = 0;
  // Where the noodles were when they last counted as moved; nowhere until they are first touched.
  std::optional<Vec2> _checkPos;
  Obj _arrowSpr;
  Tween _HintSequence;
};

}  // namespace dalomi
