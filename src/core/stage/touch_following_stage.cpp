#include "core/stage/touch_following_stage.h"

namespace dalomi {

void TouchFollowingStage::OnUpdate() {
  if (IsPaused()) {
    if (!std::exchange(_wasPaused, true)) _isHeldIntoPause = _wasHeld;
    return;
  }
  const bool is_resuming = std::exchange(_wasPaused, false);
  const bool was_held_into_pause = std::exchange(_isHeldIntoPause, false);
  const bool is_finger_gone = !Input::Held() && !Input::Released();
  if (is_resuming && was_held_into_pause && is_finger_gone && IsFollowingTouch() && IsCurrentStage() && TakesTouches())
    touchEnded();
}

// The press that pauses the game is not seen here, so it is not taken for a finger that held on.
void TouchFollowingStage::OnLateUpdate() {
  MakeFood::OnLateUpdate();
  if (!IsPaused()) _wasHeld = Input::Held();
}

void TouchFollowingStage::touchBegan() {
  if (!IsLocked()) _isBeginTouch = true;
}

}  // namespace dalomi
