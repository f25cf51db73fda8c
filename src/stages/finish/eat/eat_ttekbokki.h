#pragma once

#include <bitset>

#include "stages/finish/eat/eat_stage.h"
#include "stages/finish/eat/plated_dish.h"
#include "stages/finish/eat/side_panel.h"

namespace dalomi {

// The last stage of the dishes that are eaten from a plate. Some are first cut into six, or tipped out of the pan and
// given their toppings; then the child feeds the pieces and the side dishes to the character, a bite at a time. The
// phase is the driver's sub-type, and each phase has a source file of its own.
class Eat_ttekbokki : public EatStage {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  void OnStart() override;
  // Also while the stage change settles.
  bool TakesTouches() const override { return !IsPaused() && !IsLocked(); }
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  enum class PrepareStyle { Pan, Tap, Shaker };

  bool IsIn(SubGameType phase) const { return Game()._currentSubGameType == phase; }
  Obj NewDishSprite(std::string name, std::string_view suffix, Vec2 position, int order);
  void SettingDisplayFood();
  void NarrateFirstStep();
  void FinishPreparing();

  void StartCutting();
  void MakeCutLine();
  void LoopGuide();
  void MoveBlade(Vec2 touch);
  void RollCutter(Vec2 wheel);
  void LiftBlade();
  void MovePieces();
  Routine NextCutStep();
  void TurnGuide();
  void SortAroundBlade();
  void FinishCutting();

  PrepareStyle Style() const { return static_cast<PrepareStyle>(Game()._eatStyle.at(_gameSubStep)); }
  void LayOutPreparing();
  void NextStage();
  void SetUpPrepareStep();
  void NextArrowStep();
  void PulseTopping();
  void NoteGrip(Vec2 touch, Obj object, float reach);
  void DragPreparing(Vec2 touch);
  void ReleasePreparing(Vec2 touch);
  Routine TiltPan();
  Routine NextPiece();
  void TapEgg(Vec2 touch);
  Routine SplitEgg();
  void Shake();
  void FinishShaking();

  Routine StartEating();
  void PressEating(Vec2 touch);
  void DragEating(Vec2 touch);
  bool IsHeldToMouth(Vec2 touch) const;
  void ReleaseEating();
  bool IsCarrying() const { return _carried || (_side && _side->IsCarrying()); }
  void PickPiece(Vec2 touch);
  void PutPieceBack();
  void TakeBite();

  const PlatedDish* _dish = nullptr;
  // On the pan and then the plate while preparing; the pieces to eat after that.
  std::vector<Obj> _piece;

  Obj _cutDotObj;
  Tween _dotSeq;
  Obj _cutTool;
  int _cutStep = 0;
  // The checkpoints of the present line that this stroke has passed.
  std::bitset<3> _isCollect;
  // A line has been cut, and the next is not ready yet.
  bool _isCuttingClear = false;

  Obj _pan;
  Obj _arrowSpr;
  // The present topping object, and the egg, whose halves are eaten.
  Obj _fadeSpr;
  Obj _egg;
  Tween _pulseTimer;
  // Where the finger took hold of the pan or the shaker.
  std::optional<Vec2> _endTouchedPos;
  int _pieceCnt = 0;
  // Taps on the egg.
  int _thirdStep = 0;
  bool _isTilting = false;
  bool _isShakenDown = false;
  bool _isShaking = false;

  Obj _eatTool;
  std::optional<SidePanel> _side;
  // The piece on the tool, and its place on the plate.
  Obj _carried;
  Vec2 _rememberPos{0, 0};
  int _eatCnt = 0;
};

}  // namespace dalomi
