#pragma once

#include "core/stage/milestones.h"
#include "core/stage/touch_following_stage.h"

namespace dalomi {

// Shaving ice. While the child holds a finger near the crank, it turns and snow piles up in the dish below.
class Mix_IceFlake : public TouchFollowingStage {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  void touchMoved() override;
  void touchEnded() override;

 private:
  // Values of `_animateState`, and the names of the characters' animations.
  enum State { kStopped = 1, kWorking };

  void NextStage();
  void IceAction(State state);
  void StartSnow();
  void StopSnow();
  Routine MoveHandle();
  Routine IceMake();
  void Finish();

  Obj _handleObj;
  Obj _IceSpr;
  Handle<Skeleton> _IceSkeleton;
  Obj _arrowSpr;
  // Snow is falling. It goes on to the end of its round after the crank has stopped.
  bool _controller = false;
  int _handleCnt = 0;
  Milestones _fifths{0.2F};
};

}  // namespace dalomi
