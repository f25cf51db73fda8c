#include "core/stage/touch_following_stage.h"

namespace dalomi {

void TouchFollowingStage::OnUpdate() {
  const bool is_finger_gone = !Input::Held() && !Input::Released();
  if (is_finger_gone && IsFollowingTouch() && IsCurrentStage() && TakesTouches()) touchEnded();
}

void TouchFollowingStage::touchBegan() {
  if (!IsLocked()) _isBeginTouch = true;
}

}  // namespace dalomi
