/*
 * Leads the player through dough, sauce, toppings and cheese. NextStage opens a step, and _step
 * then decides which materials wait, how a press is handled and which tool and sound are used.
 * Dough and toppings are dragged themselves and end in DropItem; sauce and cheese swap the waiting
 * picture for a tool and fade a layer in while it is held over the pizza. Touches are locked when
 * a step is completed, and NextStage unlocks them again.
 */
#include "stages/pour/coat/pour_and_churn_pizza.h"

namespace dalomi {
namespace {

constexpr float PICKED_AREA = 150;
constexpr float COLLECT_AREA = 300;
constexpr int TOPPING_SIZE = 4;
constexpr float kToppingReach = 75;
constexpr float kRestScale = 100;
constexpr int kMaterialOrder = 20;
constexpr int kHeldOrder = 50;
constexpr float kCoveredAlpha = 0.8F;
constexpr float kSaucePerStep = 0.005F;
constexpr float kCheesePerStep = 0.025F;

constexpr Vec2 kFirstPos = FromTop(216, 513);
constexpr Vec2 kSuccessPos = FromTop(819, 386);
constexpr Vec2 kCheeseBagFromFinger{-50, 75};
constexpr std::array<Vec2, 5> kCheesePosList = {Vec2{707, 336}, Vec2{798, 486}, Vec2{948, 390}, Vec2{933, 236},
                                                Vec2{760, 185}};

struct Material {
  int picture;
  Vec2 waitsAt;
};

// These values index kMaterialList and the objects built from it, so both must keep the same
// order: toppings take 2 to 5 and cheese 6.
enum MaterialIndex { kDough, kSauce, kFirstTopping, kCheese = kFirstTopping + TOPPING_SIZE };
constexpr std::array<Material, 7> kMaterialList = {{
    {58, kFirstPos},
    {19, kFirstPos},
    {59, FromTop(158, 434)},
    {60, FromTop(279, 436)},
    {61, FromTop(157, 585)},
    {62, FromTop(279, 583)},
    {26, kFirstPos},
}};

void ChangeAnimation(Obj tool, int state) { tool->Get<Skeleton>()->PlayAfresh(state, std::to_string(state), true); }

}  // namespace

void PourAndChurn_Pizza::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  const Obj layers = Panel()->Child("layers");
  _dough = layers->Child("dough");
  _katchup = layers->Child("sauce");
  _topping = layers->Child("toppings");
  _cheese = layers->Child("cheese");
}

void PourAndChurn_Pizza::SetFood(int) {
  for (int i = 0; const auto& [picture, place] : kMaterialList) {
    const Sprite sprite = StageSprite(fmt::format("5_0_a_{}", picture));
    _materialObjList.push_back(NewSprite(fmt::format("material_{}", i), sprite, Panel(), place, kMaterialOrder + i));
    _materialObjList[i++]->SetActive(false);
  }
  StartRoutine(NextStage(Step::Dough));
}

Routine PourAndChurn_Pizza::NextStage(Step step) {
  _step = step;
  // The toppings and the cheese spots share this counter, so it has to start from zero in each
  // step.
  _successCnt = 0;
  Game().NarrPlay(step == Step::Dough ? 4s : 1s);
  for (const Obj material : WaitingMaterials()) {
    material->SetActive(true);
    material->SetAlpha(0);
    Tween::Fade(material, 1, 1s);
  }
  co_await 2s;
  HintAtMaterials();
  UnlockTouches();
  co_await 2.5s;
  // TakesTouches waits for this flag, which stays set. The dough therefore accepts touches 4.5
  // seconds into its step, while later steps accept them from the unlock after 2 seconds.
  _stepOneGameStart = true;
}

std::vector<Obj> PourAndChurn_Pizza::WaitingMaterials() const {
  if (_step == Step::Dough) return {_materialObjList[kDough]};
  if (_step == Step::Sauce) return {_materialObjList[kSauce]};
  if (_step == Step::Cheese) return {_materialObjList[kCheese]};
  // The range runs from the first topping up to, but not including, the cheese. Toppings already
  // used are null and are dropped.
  std::vector<Obj> toppings(&_materialObjList[kFirstTopping], &_materialObjList[kCheese]);
  std::erase_if(toppings, [](Obj topping) { return !topping; });
  return toppings;
}

void PourAndChurn_Pizza::HintAtMaterials() {
  for (const Obj material : WaitingMaterials()) {
    material->SetScale(kRestScale);
    StartRoutine(HintBounce(material), "HintBounce");
  }
}

void PourAndChurn_Pizza::SuccessStage() {
  LockTouches();
  // Cleared so that the next item dragged starts as outside the pizza and gets its bounce on
  // entering.
  _isInArea = false;
  Burst(kSuccessPos);
  Cheer();
}

bool PourAndChurn_Pizza::IsOverPizza() const { return Distance(TouchPos(), kSuccessPos) < COLLECT_AREA; }

void PourAndChurn_Pizza::OnLateUpdate() {
  MakeFood::OnLateUpdate();
  // Cheese is handled here on every frame, whereas touchMoved handles the sauce and dragged items.
  if (TakesTouches() && IsGestureOpen() && _step == Step::Cheese && Tool()->IsActiveSelf()) CheeseTopping();
}

void PourAndChurn_Pizza::OnUpdate() {
  // Ends a gesture whose finger is gone after a pause, so that the item or tool is not left held.
  if (_pauseWatch.HasResumedWithoutFinger() && IsCurrentStage()) touchEnded();
}

// A gesture still open here lost its release to a lock, such as the one after the sauce: this press only closes it.
void PourAndChurn_Pizza::touchBegan() {
  if (_isBeginTouch || IsLocked()) return;
  _isBeginTouch = true;
  for (const Obj material : WaitingMaterials()) {
    // Neighbouring toppings wait about 121 apart, so the wider reach of 150 would let a touch on
    // one also match the next. Where two are still within reach, the first in the list is taken.
    if (!IsTouching(material, _step == Step::Toppings ? kToppingReach : PICKED_AREA)) continue;
    PlayEffect("eff_catched");
    StopRoutine("HintBounce");
    return IsDragStep() ? PickUp(material) : TakeTool(material);
  }
}

void PourAndChurn_Pizza::touchMoved() {
  if (!IsGestureOpen()) return;
  if (_tempObj) DragItem();
  if (_step == Step::Sauce && Tool()->IsActiveSelf()) MoveSauce();
}

void PourAndChurn_Pizza::touchEnded() {
  if (!IsGestureOpen()) return;
  _isBeginTouch = false;
  if (_tempObj) {
    DropItem();
  } else if (!IsDragStep() && Tool()->IsActiveSelf()) {
    PutToolBack();
  }
}

void PourAndChurn_Pizza::PickUp(Obj material) {
  _tempObj = material;
  _beginPos = material->position;
  material->SetOrder(kHeldOrder);
}

void PourAndChurn_Pizza::DragItem() {
  _tempObj->position = TouchPos();
  // Nothing more happens until the item crosses the edge of the pizza, so the bounce is started
  // once per entry rather than on every move.
  if (IsOverPizza() == _isInArea) return;
  _isInArea = !_isInArea;
  if (_isInArea) {
    StartRoutine(BounceAction(_tempObj), "BounceAction");
  } else {
    StopRoutine("BounceAction");
    Tween::Scale(_tempObj, kRestScale, 0.05s).Ease(Linear);
  }
}

Routine PourAndChurn_Pizza::BounceAction(Obj item) {
  Tween::Kill(item);
  item->SetScale(kRestScale);
  for (;;) {
    co_await Tween::Scale(item, 105, 0.35s).Ease(Linear);
    co_await Tween::Scale(item, kRestScale, 0.35s).Ease(Linear);
  }
}

void PourAndChurn_Pizza::DropItem() {
  const Obj item = std::exchange(_tempObj, nullptr);
  if (!_isInArea) {
    item->position = _beginPos;
    return HintAtMaterials();
  }
  PlayEffect("eff_4_5");
  StopRoutine("BounceAction");
  SuccessStage();
  // The slot is emptied, not erased, because the other materials are found by fixed index. The
  // position also tells which topping to show: slot 4 gives child 4 - 2 = 2.
  const auto entry = std::ranges::find(_materialObjList, item);
  *entry = nullptr;
  Destroy(item);
  if (_step == Step::Toppings) return PlaceTopping(static_cast<int>(entry - _materialObjList.begin()) - kFirstTopping);
  _dough->SetActive(true);
  StartRoutine(NextStage(Step::Sauce));
}

void PourAndChurn_Pizza::PlaceTopping(int index) {
  const Obj placed = _topping->Child(index);
  placed->SetActive(true);
  Tween::Scale(placed, kRestScale, 0.5s).OnComplete([this] {
    // The fourth topping starts the cheese step before this half-second tween ends. Its callback
    // must then leave the touches locked until NextStage opens them.
    if (_step != Step::Toppings) return;
    UnlockTouches();
    HintAtMaterials();
  });
  if (++_successCnt == TOPPING_SIZE) StartRoutine(NextStage(Step::Cheese));
}

void PourAndChurn_Pizza::TakeTool(Obj material) {
  material->SetActive(false);
  Tool()->position = TouchPos();
  Tool()->SetActive(true);
}

void PourAndChurn_Pizza::PutToolBack() {
  SetFlowing(false);
  _minDistance = kNoSpotChosen;
  Tool()->SetActive(false);
  WaitingMaterials().front()->SetActive(true);
  HintAtMaterials();
}

// Call this before _step changes, because both the tool and its sound depend on it. The delayed
// call captures the tool for the same reason.
void PourAndChurn_Pizza::RetireTool() {
  SetFlowing(false);
  FadeSkeleton(Tool(), 0, 0.5s);
  After(0.5s, [tool = Tool()] { tool->SetActive(false); });
}

void PourAndChurn_Pizza::SetFlowing(bool flowing) {
  // Repeated calls with the same state do nothing, so the animation and the looping sound are not
  // restarted.
  if (std::exchange(_isFlowing, flowing) == flowing) return;
  const char* sound = _step == Step::Sauce ? "eff_4_1_2" : "eff_4_6";
  ChangeAnimation(Tool(), flowing ? 2 : 1);
  if (flowing) return LoopEffect(sound);
  StopEffect(sound);
  StopRoutine("FadeInAction");
}

void PourAndChurn_Pizza::MoveSauce() {
  Tool()->position = TouchPos();
  // Acts only on crossing the edge. Leaving the pizza stops the spreading but keeps its alpha, so
  // coming back resumes it.
  if (IsOverPizza() == _isFlowing) return;
  SetFlowing(!_isFlowing);
  if (_isFlowing) StartRoutine(SpreadSauce(), "FadeInAction");
}

Routine PourAndChurn_Pizza::FadeInAction(Obj picture, float per_step) {
  // From transparent, the sauce takes about 160 frames to reach 0.8 and a cheese spot about 32.
  // The callers then fade the picture to full.
  while (picture->Alpha() < kCoveredAlpha) {
    picture->SetAlpha(picture->Alpha() + per_step);
    co_await NextFrame();
  }
}

Routine PourAndChurn_Pizza::SpreadSauce() {
  co_await FadeInAction(_katchup, kSaucePerStep);
  Tween::Fade(_katchup, 1, 0.1s);
  SuccessStage();
  RetireTool();
  StartRoutine(NextStage(Step::Toppings));
}

// Another spot takes over only when the finger is nearer to it than it was to the chosen one when that was chosen.
void PourAndChurn_Pizza::CheeseTopping() {
  Tool()->position = TouchPos() + kCheeseBagFromFinger;
  if (!IsOverPizza()) return CheeseDefaultSetting();
  bool has_chosen = false;
  for (int spot = 0; spot < kCheeseSpots; ++spot) {
    const float distance = Distance(TouchPos(), kCheesePosList[spot]);
    // If a spot was chosen at distance 80 and the finger is now 30 from it, another spot at 70
    // still takes over, since 70 is below 80. The limit only shrinks until the finger leaves the
    // pizza or lets go.
    if (spot == _beginNum || distance >= _minDistance) continue;
    _minDistance = distance;
    _beginNum = spot;
    has_chosen = true;
  }
  if (!has_chosen) return;
  // When cheese is already flowing, SetFlowing(true) returns at once, so the previous spot's fade
  // has to be stopped here.
  StopRoutine("FadeInAction");
  SetFlowing(true);
  StartRoutine(SprinkleCheese(_beginNum), "FadeInAction");
}

// Off the pizza, the bag's idle pose starts over on every frame.
void PourAndChurn_Pizza::CheeseDefaultSetting() {
  _beginNum = kNone;
  _minDistance = kNoSpotChosen;
  SetFlowing(false);
  ChangeAnimation(Tool(), 1);
}

Routine PourAndChurn_Pizza::SprinkleCheese(int spot) {
  const Obj picture = _cheese->Child(std::to_string(spot));
  co_await FadeInAction(picture, kCheesePerStep);
  // A finished spot can be chosen again, but its fade loop then ends at once and this check keeps
  // it from being counted twice.
  if (_successPiece[spot]) co_return;
  _successPiece[spot] = true;
  Tween::Fade(picture, 1, 0.1s).OnComplete([this, spot] { CountCheese(spot); });
}

// A spot is counted when its fade ends, so two that fill up together cannot both be the last.
void PourAndChurn_Pizza::CountCheese(int spot) {
  Burst(kCheesePosList[spot]);
  if (++_successCnt < kCheeseSpots) return;
  LockTouches();
  RetireTool();
  // The finger may have let go during that fade, and put the cheese back.
  StopRoutine("HintBounce");
  WaitingMaterials().front()->SetActive(false);
  After(0.5s, [this] {
    RevealCard(StageNumber() - 2);
    Finish();
  });
}

}  // namespace dalomi
