#pragma once

#include "core/stage/make_food.h"
#include "core/stage/milestones.h"
#include "stages/pour/churn/pour_play.h"
#include "stages/pour/pause_watch.h"

namespace dalomi {

// The mixing-bowl stage: a chain of steps in which the child taps, pours and drops ingredients in and stirs them, or
// works on what takes the bowl's place. Each step is set out by NextMaterial, played in its PourStyle, and closed by
// CompleteAction. What differs between dishes is their PourPlay; each group of styles has a source file of its own.
class PourAndChurn : public MakeFood {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SecondPlay() override { _secondPlay = true; }
  void SetFood(int gamemode) override;
  void CompleteAction(bool endGame, const std::string& subSound, bool subCharacter, int num, Seconds delay) override;

 protected:
  void OnUpdate() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  // How a style sets its step out and answers the pointer. A press that returns true shows no tap effect.
  struct Actions {
    void (PourAndChurn::*setOut)();
    bool (PourAndChurn::*press)(Vec2);
    void (PourAndChurn::*drag)(Vec2);
    void (PourAndChurn::*release)(Vec2);
  };
  // The layers that the contents panel starts with.
  enum Layer { kFirstMix, kSecondMix, kLiquid, kThirdMix };

  static constexpr float PICKDISTANCE = 120;
  static constexpr int PICKLAYERORDER = 60;
  static constexpr float kDropReach = 250;
  static constexpr Vec2 _firstPos = FromTop(216, 513);
  static constexpr Vec2 kMixingPoint = FromTop(819, 397);
  static constexpr Vec2 kWideSparkle{350, 350};

  const PourStep& Step() const { return _play.steps.at(_gameSubStep - _play.firstStep); }
  int StepsLeft() const { return _play.firstStep + static_cast<int>(_play.steps.size()) - _gameSubStep; }
  PourStyle Style() const { return static_cast<PourStyle>(Game()._pourStyle.at(_gameSubStep)); }
  const Actions& StyleActions() const;
  Obj Contents(Layer layer) const { return _sourcesPanel->Child(layer); }
  bool IsNearBowl(Vec2 point, float reach) const { return Distance(point, _bowl->position) < reach; }

  // The chain of steps, and what the styles share.
  void DressBowl();
  void SetMixes(const std::vector<std::string>& mixes);
  void NextMaterial();
  void Narrate();
  void ShowMaterial();
  void ShowHint();
  void EndPlay();
  void CompleteWithLaugh(Seconds delay = 1s);
  void CompleteWithPraise(Seconds delay = 1s);
  void UnlockAfter(Seconds delay);
  void CelebrateAddition();
  void ShowCatch(Vec2 position);
  bool PickMaterial(Vec2 touch);
  void PutBack();
  Obj NewPart(const std::string& name) const;
  Obj AddToBowl(const std::string& sprite, int order) const;
  void SwapMaterialFor(void (PourAndChurn::*follow_up)());
  static void FadeIn(Obj parent);

  // Adding: taps, drops and the butter.
  void SetOutTap();
  void ShowTapContainer();
  bool PressTap(Vec2 touch);
  void AnimateAction();
  void AddHelping();
  Routine FinishTapping();
  void SetOutDrop();
  void DragDrop(Vec2 touch);
  void SetPulsing(bool is_pulsing);
  void ReleaseDrop(Vec2 touch);
  void SetOutButter();
  void ShowButter();
  bool PressButter(Vec2 touch);
  void DragButter(Vec2 touch);
  void ReleaseButter(Vec2 touch);
  Routine DropButterSlice();

  // Pouring, into the bowl or a shape.
  void Prepare();
  void TipJar(Vec2 touch);
  void RightJar(Vec2 place);
  bool StopPouring(Vec2 place);
  void DragTilt(Vec2 touch);
  void ReleaseJar(Vec2 touch);
  void PourComplete();
  std::string PourSound() const;
  void SetOutShape();
  void ShowShape();
  void DragOverCells(Vec2 touch);
  void CountFilledCell();

  // Churning.
  void SetOutChurn();
  Routine HintAction();
  void DragWhisk(Vec2 touch);
  void ReleaseWhisk(Vec2 touch);
  float TurnContents(Vec2 touch, Seconds time);
  void MixBowl(Vec2 touch);
  void CheerOn(float fill);
  void BlendSauce(float fill);
  void BlendBatter(float fill);
  void WorkDough(float fill);
  Routine ChangeDough();
  void ShowDoughPose(int pose);
  void StopKneading();
  void FinishChurn(float angle);
  void StartNextMixture(float angle);
  void Wobble(const std::vector<Obj>& layers, float strength);
  std::string StirSound() const { return Step().sound.value_or("eff_5_1"); }

  // The fish on its foil.
  void SetOutTray();
  bool PressTray(Vec2 touch);
  void DragTray(Vec2 touch);
  void ReleaseTray(Vec2 touch);
  void SetOutDishes();
  bool PressSpoon(Vec2 touch);
  void DragSpoon(Vec2 touch);
  void ReleaseSpoon(Vec2 touch);
  void SetOutFoil();
  void HoilStep();
  void DragFoil(Vec2 touch);
  void ReleaseFoil(Vec2 touch);

  // Brushing and squeezing.
  void SetOutBrush();
  void DragBrush(Vec2 touch);
  void ReleaseBrush(Vec2 touch);
  void TakeBrush(bool is_taken);
  void FinishBrushing();
  Routine SwapBread();
  void SetOutSqueeze();
  bool PressSqueeze(Vec2 touch);
  void DragSqueeze(Vec2 touch);
  void ReleaseSqueeze(Vec2 touch);

  bool _secondPlay = false;
  PourPlay _play;
  Obj _bowl;
  Obj _sourcesPanel;
  // What the present step set out: the picture beside the bowl, its tipping container, and its shape, tray or board.
  Obj _material;
  Obj _materialAnimation;
  Obj _shapeBowl;
  Obj _pickedTempObj;
  Obj _pourSource;
  Obj _arrowSpr;
  PageHold _backdropPages;
  // The step's action is under way: a tap plays, the jar pours, the item hovers or the brush is on the food.
  bool _isActing = false;
  // Taps made, cells filled, pieces placed or folds made in this step.
  int _doneCnt = 0;
  int _sortOrderCnt = 2;
  std::optional<Vec2> _beginTouchPos;

  std::array<bool, 3> _isCollect{};
  bool _isButterSliceClear = false;
  std::vector<Vec2> _firstPosList;

  std::optional<float> _firstAngle;
  Milestones _fifths{0.2F};
  // The layers that wobble, and the sizes that they come to rest at.
  struct Wobbling {
    Obj layer;
    Vec2 rest;
    Tween tween;
  };
  std::vector<Wobbling> _wobbles;
  Obj _dough;
  int _doughCnt = 0;
  bool _changedDough = false;
  PauseWatch _pauseWatch;
};

}  // namespace dalomi
