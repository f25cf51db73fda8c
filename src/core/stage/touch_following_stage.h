#pragma once

#include "core/stage/make_food.h"

namespace dalomi {

// A stage in which things go on for as long as a finger is down. A press counts only while touches are unlocked, and
// a release that comes while they are locked is ignored, so the press stays open into the next gesture. A finger that
// was down when the game paused and was lifted meanwhile lets go as the game resumes, if the stage takes touches then.
// An override of touchEnded clears `_isBeginTouch`.
class TouchFollowingStage : public MakeFood {
 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void touchBegan() override;

  bool IsFollowingTouch() const { return _isBeginTouch && !IsLocked(); }

 private:
  // Whether a finger was down in the last step that the stage saw.
  bool _wasHeld = false;
  bool _isHeldIntoPause = false;
  bool _wasPaused = false;
};

}  // namespace dalomi
