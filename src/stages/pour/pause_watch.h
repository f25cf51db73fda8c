#pragma once

#include "core/app/util.h"

namespace dalomi {

// Notices a finger that was lifted during a pause, which would leave a pour running. Unlike TouchFollowingStage it says
// nothing of releases during a lock, which the pouring stages ignore on purpose.
class PauseWatch {
 public:
  // Asked once a step; true in the step that resumes the game, if no finger is down.
  bool HasResumedWithoutFinger() {
    const bool is_paused = Util::getInstance().isPause;
    return std::exchange(_wasPaused, is_paused) && !is_paused && !Input::Held() && !Input::Released();
  }

 private:
  bool _wasPaused = false;
};

}  // namespace dalomi
