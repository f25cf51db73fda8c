/*
 * Runs a stage as a row of steps read from a plan and sends touches to the step whose turn it is.
 * SetFood reads the plan and opens the first step; a step that finishes moves on through NextStep
 * or closes the stage through EndStage. A press arms the gesture, moves go to the current step's
 * handler, and a release clears what the gesture gathered; all three are ignored while touches are
 * locked. The remaining helpers fill the bowl, throw things into it and animate arrows for the
 * steps.
 */
#include "stages/cut/cut.h"

#include "core/app/menu_state.h"

namespace dalomi {
namespace {

using enum CutStep;

constexpr float kHintReach = 100;
// In the bowl's own units, front last.
constexpr std::array<Vec2, 6> kHeapPlaces = {
    {{0, 0.02F}, {-0.34F, -0.04F}, {0.34F, -0.04F}, {0, -0.2F}, {-0.24F, -0.2F}, {0.24F, -0.2F}}};

}  // namespace

// A single-dish app has no menu that could have chosen its dish.
void Cut::OnCreate() {
  using Subject = Constants::GameSubject;
  const auto build_type = Util::getInstance().appInfo.buildType;
  if (build_type == Subject::UhmukUdong) {
    MenuState::_foodKind = FoodKind::UhmukUdong;
  } else if (build_type == Subject::Pizza) {
    MenuState::_foodKind = FoodKind::Pizza;
  } else if (build_type != Subject::Pack) {
    Log::Warning("찾을 수 없는 게임 타입입니다.");
  }
}

void Cut::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _cutFoodPanel = Panel()->Child(1);
  UnlockTouches();
}

void Cut::SetFood(int) {
  // SecondPlay() has to come before this call, or the plan is read from "cut".
  _plan = CutPlan::Read(Game().dishData[_secondPlay ? "secondCut" : "cut"]);
  BeginStep();
  if (_plan.firstNarr) FirstNarr(3s);
}

void Cut::OnStart() {
  MakeFood::OnStart();
  StartRoutine(TouchPossible(0.5s));
}

// A release during a pause never arrives, and dough must not roll itself.
void Cut::OnUpdate() {
  if (_isDoughMoving && !IsPaused() && !Input::Held()) RestPin();
}

CutStep Cut::FollowingStep() const { return _stepCnt + 1 < _plan.steps.size() ? _plan.steps[_stepCnt + 1] : None; }

void Cut::BeginStep() {
  switch (Step()) {
    case Cutting:
      return FoodMake();
    case CutStep::Rolling:
      return DoughMake();
    case Folding:
      return BeginFolding();
    case Cutters:
      return ShapeMake();
    case Skewers:
      return UhmukStickMake();
    case Sausages:
      return SausageStickMake();
    case Peeling:
      return SkinMake();
    case Garlic:
      return GarlicMake();
    case None:
      break;
  }
}

void Cut::NextStep() {
  // Needs a following step, since BeginStep reads the plan at the new index.
  ++_stepCnt;
  BeginStep();
}

void Cut::EndStage() {
  // FinishGarlic tests this flag, so several cloves landing end the stage once.
  _hasEnded = true;
  if (_plan.card != 0) RevealCard(_plan.card);
  Game().EndGame(_plan.changeBgm);
}

void Cut::touchBegan() {
  if (IsLocked()) return;
  // Taps on garlic and on pressed shapes are dealt with here and do not arm the gesture.
  if (Step() == Garlic) return TapGarlic();
  if (Step() == Cutters && !Cutter()) return TapShapes();
  if (_tempObj && Distance(TouchPos(), _tempObj->position) < kHintReach) return TossHint();
  _isBeginTouch = true;
  if (!_tempObj && Step() == Cutting) StartTrail();
}

void Cut::touchMoved() {
  if (!_isBeginTouch || IsLocked()) return;
  switch (Step()) {
    case Cutting:
      return Trace();
    case CutStep::Rolling:
      return RollPin();
    case Folding:
      return Fold();
    case Cutters:
      return DragCutter();
    case Skewers:
      return PushSkewer();
    case Sausages:
      return PushSausage();
    case Peeling:
      return Rub();
    case Garlic:
    case None:
      break;
  }
}

void Cut::touchEnded() {
  if (!_isBeginTouch || IsLocked()) return;
  if (Step() == Peeling) EndRubbing();
  if (Step() == CutStep::Rolling) RestPin();
  if (Step() == Cutters) DropCutter();
  // The checkpoints of a line have to be met in one swipe, because lifting the finger forgets
  // them.
  _collectCnt = {};
  Destroy(_cutLineRenderer, 0.2s);
  _isBeginTouch = false;
  _beginPos.reset();
}

// The first call sets the origin and so returns zero. Clearing _beginPos starts a fresh swipe
// while the finger is still down.
Vec2 Cut::Swipe() {
  if (!_beginPos) _beginPos = TouchPos();
  return TouchPos() - *_beginPos;
}

void Cut::Celebrate(Vec2 position) { Sparkle({400, 400}, position); }

void Cut::FillBowl(const std::string& heap) {
  // Places are reused in turn: the seventh heap has count 6, and 6 % 6 puts it at the first place.
  const Vec2 place = kHeapPlaces[_heapCnt++ % kHeapPlaces.size()];
  const Obj pile = NewSprite(heap, StageSprite(heap), Bowl(), place, Bowl()->Order());
  pile->SetScale(0.5F);
  Tween::Scale(pile, 1, 0.3s).Ease(OutBack);
}

// Scales are in hundredths, so it dwindles to nothing.
void Cut::Tumble(Obj thing) {
  Tween::Scale(thing, 0.3F, 1s);
  Tween::Rotate(thing, 270, 1s).Ease(InCubic);
}

void Cut::Jostle(Obj thing) {
  const Vec2 strength{Random::Int(-100, 100), Random::Int(-100, 100)};
  Tween::ShakePosition(thing, strength, 0.5s, 10, 0);
}

Tween Cut::ScatterIntoBowl(Obj thing) {
  Tumble(thing);
  Jostle(thing);
  const auto height = static_cast<float>(Random::Int(300, 400));
  // Of the three motions the jump is returned, so a caller's OnComplete runs at landing.
  return Tween::Jump(thing, Bowl()->position, height, 1, Seconds(Random::Real(0.85F, 1)));
}

Sequence Cut::Bob(Obj arrow, Vec2 by, Seconds time) {
  // Both end points are fixed here from the arrow's present position, so it has to be placed
  // before the call.
  const Sequence bob = NewSequence()
                           .Append(Tween::Move(arrow, arrow->position + by, time).Ease(OutSine))
                           .Append(Tween::Move(arrow, arrow->position, time).Ease(OutSine));
  bob.Loops(kForever);
  return bob;
}

void Cut::BounceArrow(Vec2 by) {
  _arrowSpr->SetActive(true);
  Tween::PunchPosition(_arrowSpr, by, 0.95s, 0, 1).Ease(OutSine).Loops(kForever);
}

void Cut::HideArrow() {
  // Bob's loop is killed through its sequence, BounceArrow's punch through the arrow, as its tween
  // is not kept.
  _arrowSeq.Kill();
  Tween::Kill(_arrowSpr);
  _arrowSpr->SetActive(false);
}

}  // namespace dalomi
