#pragma once

#include "core/stage/make_food.h"

namespace dalomi {

// What the stages that top and coat food have in common: the host's cheers, hint arrows, a spoon that sets its load
// down, and pieces that bounce until they are coated.
class CoatingStage : public MakeFood {
 protected:
  static constexpr float kSwipeLength = 200;
  // A swipe counts from where the finger first comes this near to the tray.
  static constexpr float kSwipeReach = 800;
  static constexpr float kTapReach = 100;
  static constexpr Vec2 kSpoonOverPiece{45, 200};
  static constexpr Vec2 kArrowOverPiece{0, 100};

  Obj Tray() const { return Panel()->Child("tray"); }
  bool IsTouching(Obj object, float reach) const { return Distance(TouchPos(), object->position) < reach; }
  bool IsGestureOpen() const { return _isBeginTouch && !IsLocked(); }

  // Cheers, and sparkles over the tray.
  void CelebrateStep(Vec2 size = {600, 350}, int sprite = 1);
  // Cheers for good and ends the stage.
  void Finish();

  // Replaces the stage's one arrow by a straight one that hops at `position`.
  void ShowSwipeArrow(Vec2 position, bool upwards = false);
  void HideArrow() { Destroy(_arrowSpr); }
  static void Hop(Obj arrow, float height);

  // The spoon sinks to the piece below it. Once its load is off, it tips, withdraws and is hidden; after the third
  // piece (index 2) it is drawn higher.
  Routine LowerSpoon(Obj spoon);
  Routine TipSpoon(Obj spoon);
  Routine PutSpoonAway(Obj spoon, int piece);

  // Bounces each piece whose child number `coat` is still transparent, three times in every five seconds.
  void StartBouncing(std::vector<Obj> pieces, int coat, float punch);
  void StopBouncing();

  int _successCnt = 0;
  Obj _arrowSpr;

 private:
  Routine PiecesBounce(std::function<void()> bounce);

  Sequence _seq;
};

}  // namespace dalomi
