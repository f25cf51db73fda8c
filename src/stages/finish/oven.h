#pragma once

#include <optional>

#include "stages/finish/finishing_stage.h"

namespace dalomi {

// The baking stage. The child pushes the tray up into the oven, then holds a finger on the door while the food browns
// layer by layer. The fish comes out in foil, which three more taps open.
class Oven : public FinishingStage {
 public:
  enum OvenStep { Push, Press, Unwrap };

  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;
  // Always animation 2. Locks, and unless it is the end goes on to the next sub-step.
  void CompleteAction(bool endGame, const std::string& subSound, bool subCharacter, int num, Seconds delay) override;

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  enum class Hint { PushUp, PressDoor, TapTray };
  enum DoorAnimation { kIdle = 1, kFire };

  void NextStage();
  void DragTray(Vec2 touch);
  Routine PushSuccess();
  void HoldDoor(Vec2 touch);
  void StepAction(float fill);
  void LightFire();
  void PutOutFire();
  void OvenChangeAction(DoorAnimation animation);
  Routine PressGameSuccess();
  void OfferParcel();
  void TapParcel(Vec2 touch);
  void Finish();

  void StartHint(Seconds delay, Hint hint);
  void StopHint();
  Routine HintAction(Seconds delay, Hint hint);

  Obj _tray;
  Obj _food;
  Obj _ovenTop;
  Obj _arrowSpr;
  Handle<Skeleton> subCharacterAnimation;
  Handle<Skeleton> _smokeAnimation;
  RoutineHandle _hint;
  // Where the finger was first seen on the tray.
  std::optional<Vec2> _beginTouchPos;
  // The last of the food's children that is shown.
  int _successTouchCnt = 1;
};

}  // namespace dalomi
