#pragma once

#include "core/stage/make_food.h"

namespace dalomi {

// A stage in which things go on for as long as a finger is down. A press counts only while touches are unlocked, and
// every accepted press is followed by touchEnded, even if the finger was lifted during a pause or a lock. An override
// of touchEnded clears `_isBeginTouch`.
class TouchFollowingStage : public MakeFood {
 protected:
  void OnUpdate() override;
  void touchBegan() override;

  bool IsFollowingTouch() const { return _isBeginTouch && !IsLocked(); }
};

}  // namespace dalomi
