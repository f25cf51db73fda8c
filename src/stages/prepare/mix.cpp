/*
 * Runs the blender in batches. StartBatch() dresses the jar for the current fruit and drops the
 * pieces one by one; the last piece starts CloseLid(), which opens the touches. While the finger
 * stays near the knob, Blend() fills the gauge, brings in the layers of juice and keeps the
 * MixBowl() routine going. A full gauge leads to EndBatch(), and from there either to Finish() or
 * through ResetStage() to the next fruit.
 */
#include "stages/prepare/mix.h"

#include "core/stage/milestones.h"

namespace dalomi {
namespace {

constexpr float HANDLECOLLECTAREA = 75;
// About 300 calls of Blend() make a full batch.
constexpr float kBlendStep = 1.0F / 300;
// Wider than one blend step, so the rising fill cannot jump over a window: past 0.2 it lands on
// about 0.2033, inside 0.2 to 0.205. Raising kBlendStep above this could leave a layer out.
constexpr float kWindow = 0.005F;
// The fill at which each layer of juice takes over from the one before.
constexpr std::array kJuiceFills = {0.2F, 0.4F, 0.915F};
constexpr Vec2 kLidClosed = FromTop(637, 226);
constexpr Vec2 kLidAway{636, 917};
constexpr float kDropHeight = 850;
constexpr float kChoppedShare = 0.55F;
constexpr int kCard = 3;

}  // namespace

// What differs from one batch to the next. Prefabs are numbered from 0 to shapes - 1, count is how
// many pieces fall, and skeletonChild is an index among the children of Panel().
struct Mix::Fruit {
  const char* piece;
  int shapes;
  std::size_t count;
  // What the names of its juice layers and its gauge icon begin with.
  const char* pictures;
  int skeletonChild;
};

const Mix::Fruit& Mix::CurrentFruit() const {
  static constexpr Fruit kStrawberries{
      .piece = "StrawBerry", .shapes = 2, .count = 14, .pictures = "20_1", .skeletonChild = 4};
  static constexpr Fruit kCandyFruits[] = {
      {.piece = "Lemon", .shapes = 4, .count = 14, .pictures = "22_1", .skeletonChild = 7},
      {.piece = "WaterMelon", .shapes = 4, .count = 8, .pictures = "22_2", .skeletonChild = 8},
      {.piece = "Grapes", .shapes = 3, .count = 20, .pictures = "22_3", .skeletonChild = 9},
  };
  // The table is indexed by FoodStep, so its rows must keep the order of that enum.
  return IsDish(GameMode::Candy) ? kCandyFruits[static_cast<int>(_currentFoodStep)] : kStrawberries;
}

void Mix::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _handleObj = Panel()->Child(2);
  _headObj = Panel()->Child(3);
  _mixerSource = Panel()->Child(5);
  _mixerSource_ = Panel()->Child(6);
}

void Mix::SetFood(int) { StartBatch(); }

void Mix::StartBatch() {
  const Fruit& fruit = CurrentFruit();
  _sourceSkeleton = Panel()->Child(fruit.skeletonChild);
  for (const Obj layer : _mixerSource->Children())
    SetSprite(layer, StageSprite(fmt::format("{}_d_{}", fruit.pictures, layer->SiblingIndex() + 1)));
  // The 14 lemons fall from 2s to 5.25s, four a second.
  InvokeRepeating("CreateFood", 2s, 0.25s, [this] { CreateFood(); });
}

void Mix::CreateFood() {
  const Fruit& fruit = CurrentFruit();
  PlayEffectAgain("eff_13_strawberry");
  const std::string path = fmt::format("Prefab/Mix/{}_{}", fruit.piece, Random::Int(0, fruit.shapes));
  _materialList.push_back(Util::CloneObj(path, Panel(), {Random::Int(530, 750), kDropHeight}, {100, 100}));
  // The size of the list is the counter, which is why EndBatch() has to leave it empty.
  if (_materialList.size() < fruit.count) return;
  if (IsDish(GameMode::Candy)) FirstNarr(2.5s);
  CancelInvoke("CreateFood");
  StartRoutine(CloseLid());
}

Routine Mix::CloseLid() {
  co_await 2s;
  PlayEffect("eff_13_cap");
  co_await Tween::MoveWorld(_headObj, kLidClosed, 1s);
  // Gauge and arrow are set up with no wait after the touches open, as Blend() uses both.
  MakeGauge();
  UnlockTouches();
  _arrowObj = NewArrow(2, _handleObj->position + Vec2{0, 100});
  Tween::PunchPosition(_arrowObj, {0, 35}, 1s, 0).Loops(kForever);
}

void Mix::MakeGauge() {
  MakeGaugeBar({FromTop(675, 655), FromTop(675, 655), FromTop(399, 654)},
               StageSprite(fmt::format("{}_g", CurrentFruit().pictures)));
}

void Mix::touchMoved() {
  if (!IsFollowingTouch()) return;
  Distance(TouchPos(), _handleObj->position) < HANDLECOLLECTAREA ? Blend() : StopAnimation();
}

void Mix::touchEnded() {
  if (!IsLocked() && std::exchange(_isBeginTouch, false)) StopAnimation();
}

void Mix::Blend() {
  _arrowObj->SetActive(false);
  const auto meter = _mixerSource_->Get<Image>();
  meter->SetFill(meter->Fill() + kBlendStep);
  const float fill = FillGauge(kBlendStep);
  // Returns before StartAnimation(), which would otherwise set the blender running again after the
  // batch has ended.
  if (fill >= 1) return EndBatch();
  MixSourceView(fill);
  CheerHalfWay(fill, 0.5F + kWindow);
  StartAnimation();
}

void Mix::StartAnimation() {
  // Blend() comes here on each move; only the change from stopped to running starts the sound and
  // the routine.
  if (std::exchange(_animateState, kRunning) == kRunning) return;
  LoopEffect("eff_13_mixer");
  _sourceSkeleton->SetActive(true);
  StartRoutine(MixBowl(), "MixBowl");
  Tween::Rotate(_handleObj, 120, 0.75s);
  Game().ShowRightParticle(_handleObj->position, false, true, 0, false);
}

void Mix::StopAnimation() {
  if (std::exchange(_animateState, kStopped) == kStopped) return;
  StopEffect("eff_13_mixer");
  _sourceSkeleton->SetActive(false);
  StopRoutine("MixBowl");
  Tween::Rotate(_handleObj, 0, 0.25s);
  After(0.5s, [this] {
    // The child may have taken hold again within the half second, and then the arrow must stay
    // hidden.
    if (_animateState == kStopped) _arrowObj->SetActive(true);
  });
}

void Mix::MixSourceView(float fill) {
  for (int i = 0; i < std::ssize(kJuiceFills); ++i) {
    // At a fill of about 0.4033 the second layer fades in. The first is hidden when that fade is
    // complete, so the jar never looks empty in between.
    if (fill <= kJuiceFills[i] || fill >= kJuiceFills[i] + kWindow) continue;
    Tween::Fade(_mixerSource->Child(i), 1, 0.5s).OnComplete([this, i] {
      if (i > 0) _mixerSource->Child(i - 1)->SetAlpha(0);
    });
  }
}

// The pieces tumble and get smaller, and the lamps on the lid take turns.
Routine Mix::MixBowl() {
  for (;;) {
    for (const Obj piece : _materialList) {
      Tween::ShakeRotation(piece, 120, 1s, 4).Ease(Linear);
      // Worked out from the gauge and not from the present size, so stopping and starting does not
      // shrink a piece twice. Half way it is at 0.725 of full size, at the end at 0.45.
      piece->SetScale(kPixelsPerUnit * (1 - kChoppedShare * GaugeFill()));
      piece->Get<Rigidbody>()->velocity = {Random::Real(-220, 220), Random::Real(0, 200)};
    }
    // The last child of the lid is left out of the blinking.
    for (int i = 0; i + 1 < _headObj->ChildCount(); ++i)
      _headObj->Child(i)->SetActive(!_headObj->Child(i)->IsActiveSelf());
    // Each shake starts from scale 1, so that stretches cannot add up over the rounds.
    Tween::Kill(_mixerSource_);
    _mixerSource_->SetScale(1);
    Tween::ShakeScale(_mixerSource_, {0, 0.1F}, 0.15s, 5);
    co_await 0.2s;
  }
}

void Mix::EndBatch() {
  for (const Obj piece : std::exchange(_materialList, {})) Destroy(piece);
  DestroyGauge();
  LockTouches();
  StopAnimation();
  Destroy(_arrowObj);
  PlayEffect(Laugh());
  if (IsLastBatch()) return Finish();
  Sparkle({350, 350}, _mixerSource->position);
  StartRoutine(ResetStage());
}

Routine Mix::ResetStage() {
  CompleteAction(false, "", true, 2, 1s);
  co_await 1.5s;
  Tween::Move(_headObj, kLidAway, 1s);
  co_await 1s;
  for (const Obj layer : _mixerSource->Children()) Tween::Fade(layer, 0, 1s);
  co_await 1.25s;
  // Moved on only after the old layers have faded, because StartBatch() gives them new pictures.
  // IsLastBatch() has kept Grapes from coming here, so there is a next fruit.
  _currentFoodStep = static_cast<FoodStep>(static_cast<int>(_currentFoodStep) + 1);
  StartBatch();
}

void Mix::Finish() {
  RevealCard(kCard);
  CompleteAction(true, "", true, 2, 1s);
  Game().EndGame(true);
  // The driver does not fade canvas graphics with the rest of the stage.
  After(4s, [this] { _mixerSource_->SetActive(false); });
}

}  // namespace dalomi
