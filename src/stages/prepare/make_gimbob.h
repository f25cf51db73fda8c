#pragma once

#include <optional>

#include "core/stage/milestones.h"
#include "core/stage/touch_following_stage.h"

namespace dalomi {

// Rolling gimbap. The child puts rice on the seaweed, spreads it, lays five fillings on it, and swipes the mat up and
// down again.
class MakeGimbob : public TouchFollowingStage {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  void touchMoved() override;
  void touchEnded() override;

 private:
  enum class Step { PlaceRice, SpreadRice, FirstFillings, LastFillings, RollUp, RollDown };

  Step CurrentStep() const { return static_cast<Step>(_gameSubStep); }
  void NextStage();
  void FinishSubStep();
  void CheerLaughing(bool endGame = false);
  void ColourBurst(Vec2 position) { Game().ShowRightParticle(position, false, false, 0, true); }

  void Carry(const std::vector<Obj>& candidates, float reach);
  void Drop();
  void PlaceRice();
  void SpreadRice();
  std::vector<Obj> OfferedFillings() const;
  void OfferFillings();
  void PlaceFilling(const std::string& name);

  void OfferSwipe(Vec2 arrow_place, float direction);
  bool IsNearRoll() const;
  float SwipeHeight();
  Routine RollUp();
  Routine RollDown();
  Routine Rolling();

  Obj _babImg;
  Obj _erasePanel;
  Obj _foodImg;
  Obj _foodPartList;
  Obj _foodSuccessList;
  Obj _wrapper;
  Obj _arrowObj;
  // What is being dragged, and where it came from.
  Obj _tempImg;
  Vec2 _firstPos{0, 0};
  // Where the present swipe began.
  std::optional<Vec2> _touchedPos;
  // The place of the filling that was laid last.
  int _successCnt = -1;
  Milestones _tenths{0.1F};
};

}  // namespace dalomi
