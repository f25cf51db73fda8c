/*
 * Runs the fish-bread grill as a chain of steps: oil, batter, filling, batter again as the cover,
 * then baking. NextStage sets the step and resets the shared progress count, which also tells
 * which mould is being worked on. The touch handlers only decide whether a gesture fits the step,
 * then start a routine that locks touches, plays its animation and either unlocks them for the
 * next go or moves on to the next step. The batter step runs twice, and _isFilled tells the two
 * rounds apart.
 */
#include "stages/boil/boil_fish_bread.h"

namespace dalomi {
namespace {

constexpr float COLLECT_AREA = 100;
constexpr int kOilStrokes = 2;
constexpr int kBakingTaps = 2;
constexpr int kMaterialOrder = 45;
constexpr float kDragArea = 800;
constexpr float kDragLength = 200;
constexpr Vec2 kFirstPos = FromTop(218, 513);
constexpr Vec2 kBatterFromMould{50, 110};
constexpr Vec2 kSpoonFromMould{48, 215};
constexpr Vec2 kArrowFromMould{0, 100};

}  // namespace

void Boil_FishBread::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  FirstNarr(3s);
}

void Boil_FishBread::SetFood(int) {
  _fishBreadGrill = Instantiate("Prefab/Boil/FishBreadGril", Panel());
  _spoonTool = _fishBreadGrill->Child("spoon");
  Panel()->Child("pot")->SetActive(false);
  _fireAnimation = Panel()->Child("fire")->Get<Skeleton>();
  // The flames stay unseen until the fire is lit.
  _fireAnimation->Owner()->SetActive(false);
  Game()._mainCharacter = Instantiate("Prefab/Character/PourAndChurn_" + Game().characterStr, Panel())->Get<Skeleton>();
  PlayIdle(Game()._mainCharacter);
  _material = NewSprite("material", MaterialSprite("5_0_a_23"), Panel(), kFirstPos, kMaterialOrder);
  After(2s, [this] { FireOnAction(); });
}

void Boil_FishBread::FireOnAction() {
  PlayEffect("eff_3_2");
  _fireAnimation->Owner()->SetActive(true);
  // The oil step starts only when the lighting animation has ended and the steady flame is
  // looping.
  _fireAnimation->Play(1, "1", false).OnComplete([this] {
    _fireAnimation->PlayAfresh(2, "2", true);
    NextStage(STEP::Oil);
  });
}

void Boil_FishBread::NextStage(STEP step) {
  _currentStep = step;
  // Reset before any routine starts, because the routines use the count to find their mould and
  // the spoon's filling.
  _successCnt = 0;
  if (step != STEP::BreadFired) {
    StartRoutine(step == STEP::CongDown ? OfferFilling() : MaterialMake());
    return;
  }
  // Each mould pulses until Bake kills its tween. No routine prepares this step, so touches are
  // unlocked right here.
  for (int i = 0; i < kMoulds; ++i) Tween::PunchScale(Mould(i), {6, 6}, 1s, 0, 1).Ease(OutBack).Loops(kForever);
  UnlockTouches();
}

// A null object is never near, so a tap while there is no tool does nothing.
bool Boil_FishBread::IsNear(Obj object) const {
  return object && Distance(TouchPos(), object->WorldPosition()) < COLLECT_AREA;
}

void Boil_FishBread::Praise(bool laughs) {
  Sparkle({400, 300}, _fishBreadGrill->Child(0)->WorldPosition(), 1);
  CompleteAction(false, laughs ? Laugh() : "", false, 2, 1s);
}

void Boil_FishBread::touchBegan() {
  if (IsLocked()) return;
  _isBeginTouch = true;
  if (_currentStep == STEP::Oil || _currentStep == STEP::BanjukDown) {
    if (IsNear(_materialAnimation)) StartRoutine(_currentStep == STEP::Oil ? OilGrill() : PourBatter());
  } else if (_currentStep == STEP::BreadFired) {
    std::optional<int> nearest;
    const auto distance = [this](int i) { return Distance(TouchPos(), Mould(i)->WorldPosition()); };
    for (int i = 0; i < kMoulds; ++i) {
      // Fully baked moulds are skipped, so a tap between a finished fish and an unfinished one
      // goes to the unfinished one if it is in reach.
      if (_materialsSuccessCnt[i] == kBakingTaps || !IsNear(Mould(i))) continue;
      if (!nearest || distance(i) < distance(*nearest)) nearest = i;
    }
    if (nearest) StartRoutine(Bake(*nearest));
  }
}

void Boil_FishBread::touchMoved() {
  if (IsLocked() || !_isBeginTouch || _currentStep != STEP::CongDown) return;
  if (!_beginPos && Distance(TouchPos(), _fishBreadGrill->position) < kDragArea) _beginPos = TouchPos();
  // Only a downward pull counts: begun at y 500, it drops the filling once the finger is below
  // 300.
  if (_beginPos && TouchPos().y < _beginPos->y - kDragLength) StartRoutine(DropFilling());
}

void Boil_FishBread::touchEnded() {
  if (IsLocked() || !_isBeginTouch || _currentStep != STEP::CongDown) return;
  // A plain tap on the mould or spoon works as well as the drag. If the drag has already started
  // the drop, the lock taken there keeps the release from starting a second one.
  if (IsNear(Mould(_successCnt)) || IsNear(_spoonTool)) StartRoutine(DropFilling());
}

// The ingredient's picture gives way to the tool that the child taps.
Routine Boil_FishBread::MaterialMake() {
  const bool is_batter = _currentStep == STEP::BanjukDown;
  co_await Tween::Fade(_material, 0, 1s);
  _materialAnimation = Instantiate(is_batter ? "Prefab/PourAndChurn/dough" : "Prefab/PourAndChurn/oil2", Panel());
  _materialAnimation->name = "prop";
  if (is_batter) _materialAnimation->position = Mould(0)->WorldPosition() + kBatterFromMould;
  _materialAnimation->Get<Skeleton>()->Play(1, "1", true);
  _materialAnimation->SetAlpha(0);
  Tween::Fade(_materialAnimation, 1, 1s);
  // The first batter round unlocks while the jug is still fading in; the oil and the covering
  // round wait for the fade.
  if (!is_batter || _isFilled) co_await 1s;
  UnlockTouches();
}

Routine Boil_FishBread::OilGrill() {
  const Obj oil = _materialAnimation;
  LockTouches();
  PlayEffectAgain("eff_catched");
  oil->Get<Skeleton>()->Play(0, "2", false);
  co_await 1s;
  oil->Get<Skeleton>()->Play(0, "1", true);
  // Where the pot stood, which the grill hides.
  Burst(Panel()->Child("pot")->position);
  // The count picks the grill's child 0 on the first stroke and child 1 on the second.
  Tween::Fade(_fishBreadGrill->Child(_successCnt), 0, 1s);
  co_await 1s;
  if (++_successCnt < kOilStrokes) {
    UnlockTouches();
    co_return;
  }
  Game().NarrPlay(1s);
  Praise(true);
  co_await Tween::Fade(oil, 0, 1s);
  Destroy(oil);
  // MaterialMake left this picture transparent. It returns as the batter, and the next
  // MaterialMake fades it out again.
  SetSprite(_material, MaterialSprite("5_0_a_128"));
  _material->SetAlpha(1);
  NextStage(STEP::BanjukDown);
}

Routine Boil_FishBread::PourBatter() {
  const Obj jug = _materialAnimation;
  const Obj mould = Mould(_successCnt);
  LockTouches();
  PlayEffectAgain("eff_catched");
  jug->Get<Skeleton>()->PlayAfresh(2, "2", false);
  Tween::Fade(mould->Child(_isFilled ? "top" : "bottom"), 1, 1s);
  co_await 1s;
  Tween::Fade(jug, 0, 1s);
  Burst(mould->WorldPosition());
  // Outlasts the jug's 1 s fade, so that it is invisible when it jumps to the next mould.
  co_await 1.25s;
  if (++_successCnt < kMoulds) {
    jug->position = Mould(_successCnt)->WorldPosition() + kBatterFromMould;
    PlayIdle(jug->Get<Skeleton>());
    co_await Tween::Fade(jug, 1, 1s);
    UnlockTouches();
    co_return;
  }
  Destroy(jug);
  Praise(true);
  co_await 1s;
  NextStage(_isFilled ? STEP::BreadFired : STEP::CongDown);
  Game().NarrPlay(0.25s);
}

Routine Boil_FishBread::OfferFilling() {
  const Vec2 mould = Mould(_successCnt)->WorldPosition();
  // DropFilling leaves the spoon moved, tilted and transparent, so place, angle and alpha are all
  // set anew for each mould.
  _spoonTool->SetWorldPosition(mould + kSpoonFromMould);
  _spoonTool->angle = 0;
  _spoonTool->SetAlpha(1);
  co_await Tween::Fade(SpoonFilling(), 1, 1s);
  UnlockTouches();
  _arrowSpr = NewArrow(3, mould + kArrowFromMould);
  Tween::Jump(_arrowSpr, _arrowSpr->position, 50, 1, 1.25s).Loops(kForever);
}

Routine Boil_FishBread::DropFilling() {
  const Obj mould = Mould(_successCnt);
  LockTouches();
  Destroy(_arrowSpr);
  co_await Tween::MoveY(_spoonTool, _spoonTool->position.y - 163, 1s);
  PlayEffect("eff_0");
  mould->Child("filling")->SetActive(true);
  // Must come before the count goes up: SpoonFilling takes child 0 for moulds 0 to 2 and child 1
  // for 3 to 5, so after the third drop it would name the other filling.
  SpoonFilling()->SetAlpha(0);
  Tween::Rotate(_spoonTool, 30, 0.5s);
  co_await Tween::MoveX(_spoonTool, _spoonTool->position.x + 75, 0.5s);
  Burst(mould->WorldPosition());
  co_await Tween::Fade(_spoonTool, 0, 0.5s);
  if (++_successCnt < kMoulds) {
    if (_successCnt == kMoulds / 2) Game().NarrPlay(0s);
    co_await OfferFilling();
    co_return;
  }
  Game().NarrPlay(1s);
  Tween::Fade(_material, 1, 0.5s);
  // Set before the batter step returns, so that PourBatter fills in "top" instead of "bottom" and
  // then leads on to baking.
  _isFilled = true;
  Praise(false);
  co_await 1s;
  NextStage(STEP::BanjukDown);
}

Routine Boil_FishBread::Bake(int index) {
  const Obj mould = Mould(index);
  LockTouches();
  Tween::Fade(mould->Child(_materialsSuccessCnt[index] == 0 ? "pale" : "baked"), 1, 0.5s);
  co_await 0.55s;
  // Unlocked before the counting, so another fish can be tapped while this one finishes. No wait
  // lies between here and the increment, so the count is up to date for the next tap.
  UnlockTouches();
  Burst(mould->WorldPosition());
  if (++_materialsSuccessCnt[index] < kBakingTaps) {
    LoopEffect("eff_30_steam");
    FadeSkeleton(mould->Child("steam"), 1, 0.5s);
    co_return;
  }
  Tween::Fade(mould->Child("golden"), 1, 0.5s);
  mould->name = "cover_complete";
  // Ends the endless pulse first; killing after the scaling began would stop that too, and the
  // mould might keep an odd size.
  Tween::Kill(mould);
  Tween::Scale(mould, 100, 0.25s);
  if (++_successCnt == kMoulds) co_await Finish();
}

Routine Boil_FishBread::Finish() {
  // Touches are not unlocked again here, as the game ends. The steam that the first taps started
  // is stopped last, 2 s after the card is revealed.
  LockTouches();
  co_await 1s;
  PlayEffect("eff_card_touchdown");
  _fireAnimation->PlayAfresh(3, "3", false);
  co_await 1s;
  Cheer(true);
  Game().EndGame(true);
  RevealCard(StageNumber() - 1);
  co_await 2s;
  StopEffect("eff_30_steam");
}

}  // namespace dalomi
