#include "support/stage_play.h"

namespace dalomi {
namespace {

using testing::ElementsAre;

constexpr Vec2 kPizzaCentre = FromTop(819, 386);

Obj InPanel(std::string_view path) { return Player::Panel()->Child(path); }

// Plays on until `prefix` is shown, then lifts the finger and waits out any lock. A tap in a corner closes whatever
// gesture the lock left open.
void PlayUntilShown(DishRun& run, int stage, std::string_view prefix) {
  run.PlayTo(stage);
  ASSERT_TRUE(run.PlayUntil([prefix] { return static_cast<bool>(Player::FirstShown(prefix)); }));
  run.Child().Release();
  run.Child().Wait(3.5s);
  run.Child().Tap({20, 20});
}

TEST(Coating, EveryPlayFinishesOnceWithItsCard) {
  struct Play {
    const char* dish;
    int stage;
    std::vector<int> cards;
  };
  const std::vector<Play> plays = {{"Pizza", 6, {4}},    {"SpicyChicken", 5, {}}, {"LunchBox", 6, {}},
                                   {"Hotdog", 5, {4}},   {"Candy", 5, {}},        {"Donut", 3, {2}},
                                   {"Macarong", 3, {2}}, {"Macarong", 6, {4}},    {"Shusi", 5, {4}},
                                   {"Mandu", 6, {4}},    {"Croquette", 7, {4}}};
  for (const auto& [dish, stage, cards] : plays) {
    DishRun run(OnlyStage(dish, stage, Style::Toddler));
    ExpectFinishes(run);
    EXPECT_EQ(run.Report().Stage(stage).cards, cards) << dish;
  }
}

TEST(Coating, CandyAsksForEachFruitOnce) {
  DishRun run({.dish = "Candy", .lang = "ko", .from = 5, .to = 5});
  ExpectFinishes(run);
  // The grapes' line is asked for first, but heard after the introduction.
  EXPECT_THAT(run.Report().Stage(5).narration, ElementsAre("4900", "4600", "4800", "4700"));
}

TEST(PizzaTopping, DoughStaysOnlyStrictlyWithinThreeHundredOfTheCentre) {
  DishRun run(OnlyStage("Pizza", 6));
  run.PlayTo(6);
  run.Child().Wait(5s);
  const Vec2 home = InPanel("material_0")->position;
  run.Child().Drag(home, kPizzaCentre - Vec2{300, 0});
  EXPECT_EQ(InPanel("material_0")->position, home);
  EXPECT_FALSE(InPanel("layers/dough")->IsActive());
  run.Child().Drag(home, kPizzaCentre - Vec2{299, 0});
  EXPECT_TRUE(InPanel("layers/dough")->IsActive());
}

TEST(PizzaTopping, SauceAndCheeseBuildUpOnlyWhileHeldOverThePizza) {
  struct Layer {
    const char* material;
    const char* picture;
    const char* tool;
    int steps;
    // Held away, the tool's idle pose starts over on every frame.
    bool restartsIdle;
  };
  constexpr int kFirstHold = 20;
  DishRun run(OnlyStage("Pizza", 6));
  Player& child = run.Child();
  for (const Layer& layer : {Layer{"material_1", "layers/sauce", "sauce_bottle", 161, false},
                             Layer{"material_6", "layers/cheese/0", "cheese_bag", 33, true}}) {
    PlayUntilShown(run, 6, layer.material);
    const Obj picture = InPanel(layer.picture);
    child.Press(InPanel(layer.material)->position);
    child.Slide(picture->WorldPosition());
    child.Step(kFirstHold - 2);
    child.Slide({100, 100});
    const float reached = picture->Alpha();
    child.Wait(1s);
    EXPECT_EQ(picture->Alpha(), reached);
    EXPECT_EQ(InPanel(layer.tool)->Get<Skeleton>()->Current(1)->TrackTime() == 0, layer.restartsIdle) << layer.tool;
    child.Slide(picture->WorldPosition());
    const int rest = 1 + StepsUntil(run, [picture] { return picture->Alpha() >= 0.8F; });
    EXPECT_EQ(kFirstHold + rest, layer.steps) << layer.picture;
    child.Release();
  }
  ExpectFinishes(run);
}

// The sauce is done while the finger is still down, so its release falls into the lock and leaves the gesture open: the
// next press only closes it.
TEST(PizzaTopping, TheFirstPressAfterTheSauceIsIgnored) {
  DishRun run(OnlyStage("Pizza", 6));
  Player& child = run.Child();
  PlayUntilShown(run, 6, "material_1");
  child.Press(InPanel("material_1")->position);
  child.Slide(kPizzaCentre);
  ASSERT_TRUE(child.WaitUntil([] { return InPanel("layers/sauce")->Alpha() >= 1; }, 5s));
  child.Release();
  ASSERT_TRUE(child.WaitUntil([&] { return !run.Game()._clearStage; }, 5s));
  const Vec2 home = InPanel("material_2")->position;
  child.Drag(home, kPizzaCentre);
  EXPECT_FALSE(InPanel("layers/toppings/topping_0")->IsActive());
  EXPECT_EQ(InPanel("material_2")->position, home);
  child.Drag(home, kPizzaCentre);
  EXPECT_TRUE(InPanel("layers/toppings/topping_0")->IsActive());
}

TEST(PizzaTopping, TwoCheeseSpotsFilledTogetherEndTheStageOnce) {
  DishRun run(OnlyStage("Pizza", 6));
  Player& child = run.Child();
  PlayUntilShown(run, 6, "material_6");
  const Vec2 bag = InPanel("material_6")->position;
  const std::vector<Obj> spots = InPanel("layers/cheese")->Children();
  for (int i = 0; i < 5; ++i) {
    child.Press(bag);
    child.Slide(spots[i]->WorldPosition());
    child.WaitUntil([&] { return spots[i]->Alpha() > (i < 3 ? 0.99F : 0.76F); }, 2s);
  }
  child.WaitUntil([&] { return spots[4]->Alpha() >= 0.8F; }, 1s);
  // Leaving the pizza frees the choice of spot.
  child.Slide({100, 100});
  child.Slide(spots[3]->WorldPosition());
  child.Step(2);
  EXPECT_TRUE(spots[3]->Alpha() >= 0.8F && spots[4]->Alpha() < 1);
  child.Wait(1s);
  EXPECT_TRUE(run.HasStageEnded());
  ExpectFinishes(run);
}

TEST(Coating, OnePressOnTheLastTwoPiecesCoatsBothAndEndsOnce) {
  DishRun run(OnlyStage("LunchBox", 6));
  PlayUntilShown(run, 6, "layer");
  const std::vector<Obj> pieces = InPanel("pieces")->Children();
  for (int i = 0; i < 5; ++i) {
    run.Child().Tap(pieces[i]->position);
    run.Child().Wait(1.1s);
  }
  run.Child().Tap((pieces[5]->position + pieces[6]->position) / 2.0F);
  run.Child().Wait(2s);
  EXPECT_TRUE(run.HasStageEnded());
  ExpectFinishes(run);
}

TEST(Coating, SushiRiceIsShapedByTheTwentiethAndSixtyFirstSidewaysRub) {
  DishRun run(OnlyStage("Shusi", 5));
  Player& child = run.Child();
  PlayUntilShown(run, 5, "arrow_1");
  const Obj spot = InPanel("pieces/spot_0");
  child.Press(spot->position);
  std::vector<int> appeared_at;
  for (int rub = 1; rub <= 61; ++rub) {
    // Each rub is followed by moves straight up and down, which add nothing.
    for (const float y : {0.0F, 40.0F, -40.0F}) child.Slide(spot->position + Vec2{rub % 2 * 10, y});
    if (spot->Child(appeared_at.empty() ? "patted" : "shaped")->Alpha() > 0) appeared_at.push_back(rub);
  }
  EXPECT_THAT(appeared_at, ElementsAre(20, 61));
}

// The first three pieces lie in the back row; from then on the spoon is drawn over the front row. The arrow that asks
// for the swipe lies over the spoon.
TEST(Coating, TheSpoonReachesOverTheFrontRowFromTheFourthPieceOn) {
  struct Play {
    const char* dish;
    int stage;
    std::vector<int> orders;
  };
  for (const auto& [dish, stage, orders] :
       {Play{"Croquette", 7, {16, 16, 16, 21, 21}}, Play{"Mandu", 6, {16, 16, 16, 21, 21}},
        Play{"Shusi", 5, {16, 16, 16, 21, 21, 21, 21, 21}}}) {
    DishRun run(OnlyStage(dish, stage));
    std::vector<int> seen;
    std::vector<Sprite> loads;
    // A spoon is offered when its load appears.
    bool was_empty = true;
    run.onStep = [&] {
      const Obj spoon = run.CurrentStage() == stage ? InPanel("spoon") : nullptr;
      if (!spoon || !std::exchange(was_empty, spoon->Child(0)->Alpha() == 0) || spoon->Child(0)->Alpha() == 0) return;
      seen.push_back(spoon->Order());
      loads.push_back(SpriteOf(spoon->Child(0)));
      EXPECT_EQ(spoon->Child(0)->Order(), spoon->Order() + 1) << dish;
      EXPECT_EQ(Player::FirstShown("arrow_3")->Order(), 100) << dish;
    };
    ExpectFinishes(run);
    EXPECT_EQ(seen, orders) << dish;
    if (loads.size() == 8) {
      EXPECT_THAT(std::vector(loads.begin() + 4, loads.end()), testing::Each(LoadSprite("PowderAtlas/29_2_c")));
    }
  }
}

// Each look of a piece is laid over the ones before it; only a dumpling's wrapper gives way to its filling.
TEST(Coating, EveryLookOfAPieceStaysUnderTheNext) {
  struct Play {
    const char* dish;
    int stage;
    std::vector<const char*> looks;
    bool keepsFirst;
  };
  for (const auto& [dish, stage, looks, keeps_first] :
       {Play{"Croquette", 7, {"empty", "filled", "shape_1", "shape_2", "shape_3"}, true},
        Play{"Mandu", 6, {"empty", "filled", "shape_1", "shape_2", "shape_3"}, false},
        Play{"Shusi", 5, {"rice", "patted", "shaped", "topping"}, true}}) {
    DishRun run(OnlyStage(dish, stage));
    ASSERT_TRUE(run.PlayUntil([&] { return run.CurrentStage() == stage && run.HasStageEnded(); }));
    for (const Obj piece : InPanel("pieces")->Children()) {
      EXPECT_EQ(piece->Child(looks[0])->IsActive(), keeps_first) << dish;
      for (std::size_t i = 1; i < looks.size(); ++i) {
        EXPECT_TRUE(piece->Child(looks[i])->IsActive() && piece->Child(looks[i])->Alpha() == 1) << dish << looks[i];
      }
    }
  }
}

// Quick taps roll several pieces at once; the pass is over as soon as the first of them has finished rolling.
TEST(Coating, ACoatingPassEndsWithTheFirstPieceToFinishOnceAllAreTapped) {
  DishRun run(OnlyStage("Croquette", 7));
  run.PlayTo(7);
  ASSERT_TRUE(run.PlayUntil([&] { return InPanel("layer_flour")->Alpha() == 1 && !run.Game()._clearStage; }));
  run.Child().Release();
  const std::int64_t first_tap = Time::Frame();
  for (const Obj piece : InPanel("pieces")->Children()) {
    run.Child().Flick(piece->position);
    run.Child().Wait(0.1s);
  }
  ASSERT_TRUE(run.Child().WaitUntil([&] { return run.Game()._clearStage; }, 3s));
  EXPECT_NEAR(static_cast<double>(Time::Frame() - first_tap), 1.5 * kStepsPerSecond, 2);
  ExpectFinishes(run);
}

TEST(Coating, CroquettesIgnoreSwipesOnceTheFlourIsPoured) {
  DishRun run(OnlyStage("Croquette", 7));
  run.PlayTo(7);
  ASSERT_TRUE(run.PlayUntil([] { return static_cast<bool>(Player::FirstShown("layer_flour")); }));
  run.Child().Release();
  run.Child().Wait(3s);
  run.Child().Drag({1180, 560}, {1180, 40});
  run.Child().Wait(2s);
  EXPECT_EQ(InPanel("layer_flour")->Alpha(), 1);
  for (const Obj piece : InPanel("pieces")->Children()) EXPECT_EQ(piece->Child("flour")->Alpha(), 0);
  ExpectFinishes(run);
}

}  // namespace
}  // namespace dalomi
