#include "core/stage/touch_following_stage.h"

namespace dalomi {

// A finger that pressed this step cannot be the one that was holding: it may have been the one that paused the game.
void TouchFollowingStage::OnUpdate() {
  if (IsPaused()) {
    if (!std::exchange(_wasPaused, true)) _isHeldIntoPause = _wasHeld;
    return;
  }
  const bool is_resuming = std::exchange(_wasPaused, false);
  const bool was_held_into_pause = std::exchange(_isHeldIntoPause, false);
  _wasHeld = Input::Held() && !Input::Pressed();
  const bool is_finger_gone = !Input::Held() && !Input::Released();
  if (is_resuming && was_held_into_pause && is_finger_gone && IsFollowingTouch() && IsCurrentStage() && TakesTouches())
    touchEnded();
}

void TouchFollowingStage::touchBegan() {
  if (!IsLocked()) _isBeginTouch = true;
}

}  // namespace dalomi
