#pragma once

#include "core/stage/make_food.h"
#include "stages/cut/cut_plan.h"

namespace dalomi {

// The stage at the chopping board. Its plan is a short row of steps, one of which has the finger at a time: cutting
// foods along dotted lines, or one of the sub-games that come before or after that. Each step has a file of its own.
class Cut : public MakeFood {
 public:
  void SecondPlay() override { _secondPlay = true; }
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  static constexpr float kSwipeLength = 150;
  static constexpr Vec2 kShadowPos = FromTop(818, 377);
  static constexpr std::string_view kDone = "complete";

  // cut.cpp: the row of steps, and what they share.
  CutStep Step() const { return _plan.steps[_stepCnt]; }
  CutStep FollowingStep() const;
  void BeginStep();
  void NextStep();
  void EndStage();
  void Celebrate(Vec2 position);
  // How far the finger is from where its swipe began.
  Vec2 Swipe();
  Obj Bowl() const { return _cutFoodPanel->Child(0); }
  void FillBowl(const std::string& heap);
  static void Tumble(Obj thing);
  static void Jostle(Obj thing);
  Tween ScatterIntoBowl(Obj thing);
  Sequence Bob(Obj arrow, Vec2 by, Seconds time);
  void BounceArrow(Vec2 by);
  void HideArrow();

  // cut_food.cpp: a food's parts and its guide.
  const CutFood& Food() const { return _plan.foods[_foodCnt]; }
  const CutType& Type() const { return Food().cuts[_successCnt]; }
  void FoodMake();
  void MakeMask();
  void MakeParts();
  Obj NewPart(int index, const std::string& sprite);
  static void LiftPart(Obj part, int order);
  void AddShreds(Obj part, int index);
  void MakeHint();
  void CreateDotImg();
  void ShowLine(const CutLine& line);

  // cut_gesture.cpp: the swipe, and what it does to the food.
  void TossHint();
  void StartTrail();
  void Trace();
  void CutAlongLine();
  void PunchParts();
  void MovePiece(const PieceMove& move);
  void SpreadShadow(const Rect& spread);
  static void ShakeAction(Obj t, ShakeStyle style);

  // cut_progress.cpp: from line to line and from food to food.
  void NextPart();
  void SlideMask();
  void ScatterCrumbs(const CrumbColumn& column, float distance);
  void NextCuttingType();
  void EndFood();
  void SendPartsToBowl();
  void CheerForFood(bool goes_on);

  // cut_dough.cpp
  void DoughMake();
  void RollPin();
  void SetPinTurning(bool turning);
  void SetDoughMoving(bool moving);
  void RestPin();
  void PushDough(int num);
  Routine Rolling();
  Routine CompletePush(int num);
  void TurnPin();
  void BeginFolding();
  void Fold();

  // cut_cutters.cpp
  void ShapeMake();
  void NextCookieShape();
  // The one whose turn it is; absent once all have been pressed.
  Obj Cutter() const;
  void DragCutter();
  void DropCutter();
  void PressCutter();
  Routine CookieIronDownAction();
  Routine OfferShapes();
  void TapShapes();
  Routine ShapeMoveAction(int selectNum);

  // cut_sticks.cpp
  void UhmukStickMake();
  void PushSkewer();
  Routine StartSkewer();
  Routine StickUpAction();
  void SausageStickMake();
  void PushSausage();
  void PointAtSausage();
  Routine SkewerSausage();
  Routine SausagePowder();
  Routine SausageRolling();

  // cut_peeling.cpp
  void SkinMake();
  void Rub();
  void EndRubbing();
  void StopPeelBits();
  Routine SkinOffAction();
  Routine CompleteSkinOffAction();

  // cut_garlic.cpp
  void GarlicMake();
  Routine GarlicBounce();
  void TapGarlic();
  void FinishGarlic();

  CutPlan _plan;
  bool _secondPlay = false;
  std::size_t _stepCnt = 0;
  bool _hasEnded = false;
  Obj _cutFoodPanel;
  int _heapCnt = 0;
  Obj _arrowSpr;
  Sequence _arrowSeq;
  std::optional<Vec2> _beginPos;

  // The food, its cut type, and the line of that.
  std::size_t _foodCnt = 0;
  std::size_t _successCnt = 0;
  int _partCnt = -1;
  bool _hasShownGuide = false;
  std::vector<Obj> _currentFoodPartList;
  Obj _shadowImg;
  Obj _fullObj;
  Obj _maskObj;
  Obj _foodParent;
  Obj _tempObj;
  Sequence _seq;
  Obj _cutDotObj;
  Sequence _dotSeq;
  Obj _cutLineRenderer;
  std::array<Vec2, 3> _collectPosList{};
  std::array<bool, 3> _collectCnt{};

  Obj _pushObj;
  Handle<Skeleton> _banjuk;
  // Pushes and folds done.
  int _banjukCnt = 0;
  bool _banjukStarted = false;
  bool _isDoughMoving = false;
  bool _rolling = false;
  int _pinFrame = 0;

  Obj _cookieShape;
  // Shapes pressed, and then those collected as well.
  int _successCookieCnt = 0;

  // The skewer set or the sausage set, and its sticks that are done.
  Obj _stickSet;
  int _stickCnt = 0;
  bool _stickUp = false;
  Obj _sausagePowderObj;
  int _rolledCnt = 0;

  Obj _skinCutObj;
  bool _startSkinOffAction = false;
  int _skinOffCnt = 1;
  float beforeCheckValue = 0;

  Obj _garlicObj;
  int _completeCnt = 0;
};

}  // namespace dalomi
