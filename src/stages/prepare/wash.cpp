/*
 * Runs the washing of food from the first layout to the bowl. SetFood lays out a batch with its
 * dirt, touches turn the shower head and release drops, and the drops lower the alpha of the dirt
 * they meet. The frame update polls that alpha, counts each washed piece once and, at the third,
 * starts the routine that tosses the batch and then lays out the next one or ends the stage.
 * _gameSubStep is the batch number that picks pictures and positions, and _successCnt counts
 * within one batch. The noodle dish branches off to methods of its own.
 */
#include "stages/prepare/wash.h"

#include "stages/prepare/water.h"

namespace dalomi {
namespace {

using enum GameMode;

constexpr float RESTRICTHEAD = 45;
constexpr int WASHFOODORDERLAYER = 10;
constexpr int kDirtPieces = 3;
constexpr float kSizeInBowl = 0.3F;
constexpr float kSpacingInBowl = 50;

// What a dish washes. All its batches are laid out alike.
struct Washing {
  int foods = 3;
  int batches = 1;
  // The food that each piece of dirt sticks to.
  std::array<int, kDirtPieces> dirtOn{0, 1, 2};
  // When false, each piece is moved to the origin of its food; when true, it keeps the place that
  // _washDustPos gave it.
  bool keepsDirtPlaces = false;
  std::optional<GameMode> picturesOf{};
  // The reward for the last batch; 0 for none.
  int card = 0;
};

const Washing& WashingOf(GameMode dish) {
  static const std::map<GameMode, Washing> kWashings = {
      {IceFlake, {}},
      {SpicyChicken, {.foods = 1, .dirtOn = {0, 0, 0}, .keepsDirtPlaces = true}},
      {TTeokbokki, {.card = 2}},
      {Pasta, {.batches = 2, .card = 2}},
      {CurryRice, {}},
      {Pizza, {.batches = 2}},
      {Ramen, {.foods = 2, .dirtOn = {0, 1, 1}}},
      {FishGrill, {.foods = 1, .dirtOn = {0, 0, 0}}},
      {ApplePie, {.foods = 2, .dirtOn = {0, 0, 1}}},
      {LunchBox, {}},
      {Hamburger, {.foods = 2, .batches = 2, .dirtOn = {0, 1, 1}, .card = 2}},
      {Icecream, {}},
      {Sandwich, {.foods = 2, .batches = 2, .dirtOn = {0, 1, 1}, .picturesOf = Hamburger, .card = 2}},
      {Zzambbong, {.batches = 2, .picturesOf = Pasta}},
  };
  // A dish without an entry makes at() throw. BibimNoodle needs none, because its noodle path
  // never lays out a batch.
  return kWashings.at(dish);
}

}  // namespace

void Wash::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _showerHead = Panel()->Child(2);
  _washFoodPanel = Panel()->Child(3);
  // Noodles() reads this panel, so it may be called only where RinsesNoodles() holds.
  if (RinsesNoodles()) _washNoodlePanel = Panel()->Child(5);
  UnlockTouches();
}

// The argument is ignored: the batch follows from _gameSubStep, which is why NextStage can call
// this again once the step has gone up.
void Wash::SetFood(int) {
  _isBeginTouch = false;
  Game()._skipped = false;
  RinsesNoodles() ? OfferNoodles() : LayOutBatch();
  StartRoutine(FoodScale(), "FoodScale");
}

void Wash::LayOutBatch() {
  const Washing& washing = WashingOf(Dish());
  // The positions of all batches stand in one list. With an _isNextFoodNum of 3, the second batch
  // starts at entry 3, for foods and dirt alike.
  const int first = _gameSubStep * Game()._isNextFoodNum;
  for (int k = 0; k < washing.foods; ++k) {
    _washFoodList.push_back(NewFadingIn(std::string(kFoodAtRest), 'a', k, _washFoodPanel,
                                        Game()._washFoodPos.at(first + k), WASHFOODORDERLAYER * (k + 1)));
  }
  for (int i = 0; i < kDirtPieces; ++i) {
    const Obj food = _washFoodList[washing.dirtOn[i]];
    // Foods draw at 10, 20 and 30, and dirt 1 to 3 above its food. Piece 1 on food 1 gets 20 + 1 +
    // 1 = 22, over its own food and still under the next.
    const Obj dirt =
        NewFadingIn(std::to_string(i), 'b', i, nullptr, Game()._washDustPos.at(first + i), food->Order() + i + 1);
    dirt->SetParent(food);
    if (!washing.keepsDirtPlaces) dirt->position = {0, 0};
    AddCollider(dirt, Collider::Shape::OfSprite(dirt));
    _washDustList.push_back(dirt);
  }
}

Obj Wash::NewFadingIn(std::string name, char kind, int index, Obj parent, Vec2 position, int order) {
  const int pictures = static_cast<int>(WashingOf(Dish()).picturesOf.value_or(Dish()));
  // The second piece of dirt in a Sandwich's second batch asks for Hamburger's number followed by
  // _2_b_2.
  const Sprite sprite = StageSprite(fmt::format("{}_{}_{}_{}", pictures, _gameSubStep + 1, kind, index + 1));
  const Obj object = NewSprite(std::move(name), sprite, parent, position, order);
  object->SetAlpha(0);
  Tween::Fade(object, 1, 1s);
  return object;
}

// The lock also keeps dirt that is still fading in from counting as washed.
void Wash::OnStart() {
  MakeFood::OnStart();
  StartRoutine(TouchPossible(1s));
}

void Wash::OnUpdate() {
  TouchFollowingStage::OnUpdate();
  if (!IsCurrentStage() || !TakesTouches()) return;
  RinsesNoodles() ? RinseNoodles() : CountWashedDirt();
}

void Wash::touchBegan() {
  if (RinsesNoodles()) return GrabNoodles();
  StopRoutine("FoodScale");
  // Only the first call of a touch gets in here. A pulse may have been cut off halfway, so the
  // dirt is led back to its full size.
  if (!std::exchange(_isBeginTouch, true)) {
    for (const Obj dirt : _washDustList) {
      Tween::Kill(dirt);
      Tween::Scale(dirt, 1, 0.25s);
    }
  }
  MakeFood::touchBegan();
}

void Wash::touchMoved() {
  if (!_isBeginTouch) return;
  if (RinsesNoodles()) return DragNoodles();
  LoopEffect("eff_6_1");
  _showerHead->angle = ShowerHeadMove();
  MakeWashWater(_showerHead->angle);
}

void Wash::touchEnded() {
  if (!std::exchange(_isBeginTouch, false) || RinsesNoodles()) return;
  StopEffect("eff_6_1");
  StartRoutine(FoodScale(), "FoodScale");
}

// 0 is straight down.
float Wash::ShowerHeadMove() const {
  // Passing x first and negating y measures the angle from straight down, positive to the right. A
  // finger 100 right of the head and 200 below gives about 27 degrees; one level with the head
  // gives 90, cut to 45.
  const Vec2 aim = TouchPos() - _showerHead->position;
  return std::clamp(Degrees(std::atan2(aim.x, -aim.y)), -RESTRICTHEAD, RESTRICTHEAD);
}

// Releases one drop. At 0 degrees it starts up to 45 to either side, falls 370 straight down and
// lives 0.85 s. At 45 degrees tilt is 33.75, so it also travels 337.5 sideways and is destroyed
// after about 0.43 s, before its move is over.
void Wash::MakeWashWater(float ret) {
  const float tilt = 0.75F * ret;
  const float lean = std::abs(tilt);
  const Vec2 head = _showerHead->WorldPosition();
  const float side = TouchPos().x >= head.x ? 1 : -1;
  const float lift = Random::Real(0, lean);
  const float spread = Random::Real(-45 - lean, 45 - lean);

  const Obj drop = Instantiate("Prefab/Wash/Water", Panel()->Child(1));
  drop->Get<Water>()->SetManager(_gamemanager);
  drop->SetWorldPosition(head + Vec2{side * (lift + spread) + 1.85F * tilt, lift - 50});
  drop->angle = _showerHead->angle;
  Tween::MoveWorld(drop, drop->WorldPosition() + Vec2{10 * tilt, -370}, 0.75s).Ease(OutSine);
  After(Seconds(0.85F - 0.0125F * lean), [drop] { Destroy(drop); });
}

void Wash::CountWashedDirt() {
  // At most one piece is counted per frame. Its new name takes it out of the search, so another
  // one washed at the same moment is found in the next frame.
  const auto washed = std::ranges::find_if(
      _washDustList, [](Obj dirt) { return dirt->Alpha() <= kWashedAlpha && dirt->name != kCountedDirt; });
  if (washed == _washDustList.end()) return;
  (*washed)->name = kCountedDirt;
  CharacterSnd();
  ChangeAnimation(false);
  if (++Game()._successCnt < kDirtPieces) return;
  StopEffect("eff_6_1");
  StopRoutine("FoodScale");
  StartRoutine(FoodInBowlAction({20, -100}));
}

// Repeats until it is stopped by name: 3 s of rest, then three pulses a second apart. The
// conditions are tested once per start, so a later touch has to stop the routine itself.
Routine Wash::FoodScale() {
  if (_isBeginTouch || Game()._skipped || IsLocked()) co_return;
  for (;;) {
    co_await 3s;
    for (int pulse = 0; pulse < 3; ++pulse) {
      PlayEffect("eff_1_1");
      for (const Obj dirt : _washDustList) Tween::PunchScale(dirt, {0.05F, 0.05F}, 1s, 1);
      co_await 1s;
    }
  }
}

void Wash::ChangeAnimation(bool isEndGame) { PlayAction(Game()._mainCharacter, 2, isEndGame); }

Routine Wash::FoodInBowlAction(Vec2 addPos) {
  const Washing& washing = WashingOf(Dish());
  // Read before the step goes up below. For two batches it is false at step 0 and true at step 1.
  const bool is_last = _gameSubStep + 1 == washing.batches;
  LockTouches();
  co_await 1.5s;
  PlayEffect("eff_2_2");
  if (is_last && washing.card != 0) After(1s, [this, card = washing.card] { RevealCard(card); });
  TossIntoBowl(Panel()->Child(0)->position + addPos);
  // A lone batch ends the stage 1 s after the toss, just after the closing animation at 0.85 s.
  // The last of two ends it at 1.85 s.
  if (washing.batches == 1) After(1s, [this] { Finish(); });
  co_await 0.85s;

  ++_gameSubStep;
  CharacterSnd();
  ChangeAnimation(is_last);
  if (washing.batches == 1) co_return;
  if (!is_last) {
    co_await NextStage();
  } else {
    co_await 1s;
    Finish();
  }
}

// Side by side, and the second batch on top of the first, so that all of it stays in sight.
void Wash::TossIntoBowl(Vec2 target) {
  // Centres the row on the target: three foods land at -50, 0 and 50, two at -25 and 25. The
  // second batch lies 25 higher.
  Vec2 place = target + kSpacingInBowl / 2 * Vec2{1 - static_cast<int>(_washFoodList.size()), _gameSubStep};
  Seconds first_landing = 1s;
  for (const Obj food : _washFoodList) {
    const Seconds flight(Random::Real(0.85F, 1));
    first_landing = std::min(first_landing, flight);
    // Washed dirt can still show faintly, since it is only carried off when one more drop meets
    // it.
    for (const Obj dirt : food->Children()) dirt->SetActive(false);
    Tween::Scale(food, food->scale * kSizeInBowl, 1s);
    Tween::Rotate(food, 270, 1s).Ease(InCubic);
    Tween::ShakePosition(food, {Random::Int(-100, 100), Random::Int(-100, 100)}, 0.5s, 10, 0);
    Tween::Jump(food, place, static_cast<float>(Random::Int(250, 350)), 1, flight);
    place.x += kSpacingInBowl;
  }
  After(first_landing, [this, target] { Burst(target); });
}

Routine Wash::NextStage() {
  Game()._successCnt = 0;
  // This lets go of the handles but destroys nothing, so the first batch stays in the bowl.
  _washFoodList.clear();
  _washDustList.clear();
  co_await 1.5s;
  SetFood(DishNumber() - 1);
  co_await 1s;
  UnlockTouches();
  // The pulse that SetFood started gave up because touches were still locked, hence this second
  // start.
  StartRoutine(FoodScale(), "FoodScale");
}

void Wash::Finish() {
  PlayEffect("eff_success");
  Game().EndGame(false);
}

}  // namespace dalomi
