/*
 * Plays the stages in which ingredients are dropped, poured, tipped or stirred into a bowl, and
 * checks reach, timing and amounts. Reach plays a stage up to the step that sets out a given part;
 * the test then moves the finger itself, and some hand the rest to ExpectFinishes. The game's
 * _clearStage is true once a step is done and stays so until the next one takes touches, so tests
 * read it both as the end of a step and as a lock on the finger.
 */
#include "support/stage_play.h"

namespace dalomi {
namespace {

using testing::ElementsAre;

constexpr Vec2 kHome{216, 207};
constexpr Vec2 kBowl{819, 345};

// FindChild gives an empty Obj for a path that does not exist, so a test can ask whether a part is
// there.
Obj Part(std::string_view path) { return Player::Panel()->FindChild(path); }
// Reads the newest layer, so call it before another is added; contents must not be empty, since
// back() on an empty vector is undefined.
Obj LastAdded() { return Part("contents")->Children().back(); }
float Gauge() { return Player::Canvas()->Child("Gauge")->Get<Image>()->Fill(); }

// Plays up to the step that sets `part` out, and waits until that step takes touches.
void Reach(DishRun& run, int stage, std::string_view part) {
  run.PlayTo(stage);
  ASSERT_TRUE(run.PlayUntil([&] { return static_cast<bool>(Part(part)); }));
  run.Child().Release();
  run.Child().Wait(4.1s);
}

// Stirs from side to side, and returns the number of steps that it took.
int StirUntil(DishRun& run, const Player::Condition& condition) {
  int steps = 0;
  // The side follows the frame's parity, so consecutive slides lie 10 apart at a constant height,
  // also from one call to the next. The condition is checked before each slide: one that already
  // holds gives 0, and one that is never met gives 1000.
  for (; steps < 1000 && !condition(); ++steps) run.Child().Slide(kBowl + Vec2{Time::Frame() % 2 == 0 ? 5 : -5, 100});
  return steps;
}

TEST(PourAndChurn, EveryPlayFinishesWithItsCard) {
  struct Play {
    const char* dish;
    int stage;
    // Compared as a whole list, so a card that is revealed twice or out of order fails, and an
    // empty list allows none.
    std::vector<int> cards;
  };
  const Play plays[] = {
      {"Cake", 2, {2}},         {"Cake", 4, {4}},         {"UhmukUdong", 4, {}},  {"IceFlake", 4, {}},
      {"SpicyChicken", 4, {2}}, {"SpicyChicken", 7, {4}}, {"TTeokbokki", 5, {4}}, {"Croquette", 6, {3}},
      {"BibimNoodle", 4, {3}},  {"BibimNoodle", 7, {4}},  {"Pizza", 2, {}},       {"FishGrill", 4, {3}},
      {"FishGrill", 5, {4}},    {"Cookie", 2, {2}},       {"Omurice", 4, {3}},    {"ApplePie", 2, {2}},
      {"LunchBox", 5, {3}},     {"Icecream", 2, {2}},     {"Donut", 2, {}},       {"Donut", 5, {4}},
      {"Sandwich", 5, {}},      {"Hotdog", 2, {}},        {"Mandu", 3, {2}},      {"Mandu", 4, {}},
      {"Macarong", 2, {}},      {"Macarong", 5, {}},      {"Shusi", 4, {3}},      {"FishBread", 2, {2}},
      {"FishBread", 4, {3}}};
  for (const Play& play : plays) {
    DishRun run(OnlyStage(play.dish, play.stage, Style::Toddler));
    ExpectFinishes(run);
    EXPECT_EQ(run.Report().Stage(play.stage).cards, play.cards) << play.dish << " " << play.stage;
  }
}

TEST(PourAndChurn, TheCakeIsNarratedStepByStepAndGetsItsPanEveryTime) {
  for (const std::string lang : {"en", "ko"}) {
    DishRun run({.dish = "Cake", .lang = lang, .from = 2, .to = 2});
    run.PlayTo(2);
    EXPECT_TRUE(run.PlayUntil([] { return Player::IsShown(Part("CakeShape(Clone)/pan")); }));
    ExpectFinishes(run);
    const auto row = Content::Require("tables/narration")[lang]["Cake"].As<std::vector<std::string>>();
    EXPECT_THAT(run.Report().Stage(2).narration, testing::ElementsAreArray(row.begin() + 2, row.begin() + 11));
  }
}

TEST(PourAndChurn, QuickTapsCrackAnEggButTipFlourOnlyOnce) {
  // The same three flicks are enough to finish the egg, so material_1 is set out, while the flour
  // counts them as one tip and its step stays unfinished.
  for (const auto& [dish, stage, finishes] : {std::tuple{"Omurice", 4, true}, std::tuple{"Cake", 2, false}}) {
    DishRun run(OnlyStage(dish, stage));
    Reach(run, stage, "material_0");
    const int layers = Part("contents")->ChildCount();
    for (int tap = 0; tap < 3; ++tap) {
      run.Child().Flick(kBowl);
      run.Child().Wait(0.13s);
    }
    run.Child().Wait(3s);
    EXPECT_EQ(Part("contents")->ChildCount(), layers + 1) << dish;
    EXPECT_EQ(static_cast<bool>(Part("material_1")), finishes) << dish;
  }
}

TEST(PourAndChurn, APourPausesOutsideItsReachAndEndsAtItsExactSize) {
  DishRun run(OnlyStage("IceFlake", 4));
  Reach(run, 4, "material_0");
  Player& child = run.Child();
  const Obj milk = LastAdded();
  child.Press(kHome);
  child.Slide(kBowl - Vec2{299, 0});
  child.Wait(1s);
  EXPECT_TRUE(FindObject("eff_3_1_2"));
  // 299 pours and 301 does not, so the reach lies at about 300. The scale is read straight after
  // the slide, and a second out of reach must not change it.
  child.Slide(kBowl - Vec2{301, 0});
  const float paused_at = milk->scale.y;
  child.Wait(1s);
  EXPECT_GT(paused_at, 0);
  EXPECT_EQ(milk->scale.y, paused_at);
  EXPECT_FALSE(FindObject("eff_3_1_2"));

  child.Slide(kBowl);
  EXPECT_GT(StepsUntil(run, [&] { return run.Game()._clearStage; }), 0);
  EXPECT_EQ(milk->scale.y, 105);
}

// What is still on its way out of the jar lands after the step is done.
TEST(PourAndChurn, APoolGrowsOnToItsEndSizeAfterThePour) {
  DishRun run(OnlyStage("Shusi", 4));
  Reach(run, 4, "material_3");
  const Obj vinegar = LastAdded();
  run.Child().Press(kHome);
  run.Child().Slide(kBowl);
  ASSERT_GT(StepsUntil(run, [&] { return run.Game()._clearStage; }), 0);
  // The step is over before the pool is full, unlike the milk of IceFlake, which is already at 105
  // by then.
  EXPECT_LT(vinegar->scale.y, 105);
  EXPECT_GT(StepsUntil(
                run, [&] { return vinegar->scale == Vec2(105); }, 2s),
            0);
}

TEST(PourAndChurn, ATippedContainerRightsItselfAfterItsLastTap) {
  DishRun run(OnlyStage("Cake", 2));
  Reach(run, 2, "material_0");
  const Obj flour = Part("flour(Clone)");
  for (int tap = 0; tap < 3; ++tap) {
    run.Child().Flick(kBowl);
    // Waiting for animation "1" spaces the taps out, so that all three count; flicks 0.13 s apart
    // would tip the flour once.
    run.Child().WaitUntil([&] { return flour->Get<Skeleton>()->IsPlaying("1"); }, 2s);
  }
  EXPECT_TRUE(run.Game()._clearStage);
  EXPECT_FALSE(flour->Get<Skeleton>()->IsPlaying("2"));
  EXPECT_TRUE(flour->Get<Skeleton>()->IsPlaying("1"));
}

TEST(PourAndChurn, AFingerLiftedDuringAPauseStopsThePour) {
  DishRun run(OnlyStage("IceFlake", 4));
  Reach(run, 4, "material_0");
  Player& child = run.Child();
  child.Press(kHome);
  child.Slide(kBowl);
  child.Wait(0.5s);
  ASSERT_TRUE(FindObject("eff_3_1_2"));
  child.BackKey();
  child.Release();
  child.BackKey();
  child.Step();
  EXPECT_FALSE(FindObject("eff_3_1_2"));
  ExpectFinishes(run);
}

TEST(PourAndChurn, OnlyAHeldItemLetGoWithin250IsDropped) {
  DishRun run(OnlyStage("Mandu", 3));
  Reach(run, 3, "material_0");
  run.Child().Tap(kBowl);
  // Exactly 250 is too far, so the item returns to kHome; 249 is near enough.
  run.Child().Drag(kHome, kBowl - Vec2{250, 0});
  EXPECT_EQ(Part("material_0")->position, kHome);
  EXPECT_FALSE(run.Game()._clearStage);
  run.Child().Drag(kHome, kBowl - Vec2{249, 0});
  run.Child().Wait(1.1s);
  EXPECT_FALSE(Part("material_0"));
  EXPECT_TRUE(Part("material_1"));
}

// A drop is free two seconds into its step, and the stage change holds the finger off for three. The first step's
// line is asked for at three seconds and spoken at four, so a quick child hears it with the rice already in.
TEST(PourAndChurn, AFirstDropIsFreeBeforeItsLineIsSpoken) {
  DishRun run(OnlyStage("Shusi", 4));
  run.PlayTo(4);
  ASSERT_TRUE(run.PlayUntil([] { return static_cast<bool>(Part("material_0")); }));
  run.Child().Release();
  run.Child().Wait(1.9s);
  EXPECT_TRUE(run.Game()._clearStage);
  run.Child().Wait(0.2s);
  EXPECT_FALSE(run.Game()._clearStage);
  run.Child().Wait(1s);
  constexpr float kQuickHand = 2000;
  // 3.1 s have passed, so the line has been asked for, and the drag has to end before it is spoken
  // at four.
  run.Child().Drag(kHome, kBowl, kQuickHand);
  EXPECT_FALSE(Part("material_0"));
  const auto is_spoken = [] {
    const Obj line = FindObject("narr_gimbap_20_en");
    return line && line->Get<AudioSource>()->Starts() > 0;
  };
  EXPECT_FALSE(is_spoken());
  EXPECT_GT(StepsUntil(run, is_spoken, 1s), 0);
}

TEST(PourAndChurn, OnlySidewaysStirringKneadsTheDough) {
  DishRun run(OnlyStage("Pizza", 2));
  Reach(run, 2, "material_5");
  run.Child().Drag(kBowl - Vec2{0, 200}, kBowl + Vec2{0, 200});
  EXPECT_EQ(Gauge(), 0);
  run.Child().Press(kBowl);
  const int to_dough = StirUntil(run, [] { return static_cast<bool>(Part("Dough_Pizza(Clone)")); });
  // StirUntil counts from zero on every call, so both parts are added: 335 steps to the dough and
  // about 166 more to the end.
  const int to_end = to_dough + StirUntil(run, [&] { return run.Game()._clearStage; });
  EXPECT_NEAR(to_dough, 335, 1);
  EXPECT_THAT(to_end, testing::AnyOf(501, 502));
  EXPECT_THAT(Player::AllShown("pose_"), ElementsAre(Part("Dough_Pizza(Clone)/pose_3")));
}

// Every stroke ends in a wobble, even while the last one's still runs, and the layers come to rest at their own sizes.
TEST(PourAndChurn, QuickStrokesEachEndInAWobbleThatLeavesNoTrace) {
  DishRun run(OnlyStage("Omurice", 4));
  Reach(run, 4, "material_4");
  const Obj liquid = Part("contents/liquid");
  ASSERT_TRUE(liquid->IsActive());
  std::vector<Obj> layers = Part("contents")->Children();
  // Left in, the liquid would keep the sizes from ever matching again, as stirring shrinks it.
  std::erase(layers, liquid);
  const auto rest_sizes = [&] {
    std::vector<Vec2> sizes;
    for (const Obj layer : layers) sizes.push_back(layer->scale);
    return sizes;
  };
  const std::vector<Vec2> before = rest_sizes();
  for (int stroke = 0; stroke < 12; ++stroke) {
    run.Child().Press(kBowl + Vec2{0, 100});
    // stop is fixed when the lambda is made, so each stroke lasts 12 steps.
    StirUntil(run, [&, stop = Time::Frame() + 12] { return Time::Frame() == stop; });
    run.Child().Release();
    run.Child().Wait(0.25s);
  }
  const int to_rest = StepsUntil(
      run, [&] { return rest_sizes() == before; }, 3s);
  // With the 0.25 s waited after the last release, the wobble takes 1.5 s, so each stroke but the
  // first starts while one is still running.
  EXPECT_NEAR(to_rest, 1.25 * kStepsPerSecond, 1);
  // The liquid, which shrinks as it is stirred, stays round.
  EXPECT_EQ(liquid->scale.x, liquid->scale.y);
}

TEST(PourAndChurn, ABatterEndsOnItsThirdPicture) {
  DishRun run(OnlyStage("Donut", 2));
  ASSERT_TRUE(run.PlayUntil([&] { return run.CurrentStage() == 2 && run.HasStageEnded(); }));
  const Obj smooth = Part("contents")->Child(3);
  EXPECT_EQ(SpriteOf(smooth), LoadSprite("PourAndChurnAtlas/23_b_3"));
  EXPECT_TRUE(smooth->IsActive());
  EXPECT_EQ(smooth->Alpha(), 1);
}

TEST(PourAndChurn, TheButterMustBeCutInOneStroke) {
  DishRun run(OnlyStage("Cookie", 2));
  Reach(run, 2, "material_3");
  // Together these reach both ends of the cut, but each covers only 80 of its 200, and parts of
  // strokes do not add up.
  run.Child().Drag({1029, 600}, {1029, 520});
  run.Child().Drag({1029, 480}, {1029, 400});
  EXPECT_FALSE(Part("contents/slice"));
  run.Child().Drag({1029, 400}, {1029, 600});
  EXPECT_TRUE(Part("contents/slice"));
}

TEST(PourAndChurn, EveryCellOfTheIceTrayNeedsEighteenPhysicsStepsOfMilk) {
  // The milk falls 123 to the right of the finger and 95 below it, so the finger is moved by this
  // much to aim at a cell.
  constexpr Vec2 kFingerFromStream{-123, 95};
  DishRun run(OnlyStage("IceFlake", 4));
  Reach(run, 4, "material_3");
  run.Child().Press(kHome);
  for (const Obj cell : Part("shapeBowl(Clone)/cells")->Children()) {
    EXPECT_FALSE(run.Game()._clearStage) << cell->name;
    run.Child().Slide(cell->WorldPosition() + kFingerFromStream);
    // 18 physics steps of 0.02 s are 0.36 s, or 21.6 steps at 60 a second; a filled cell is
    // recognised by its tag.
    EXPECT_NEAR(StepsUntil(
                    run, [cell] { return cell->tag == "Finish"; }, 2s),
                18 * 0.02 * kStepsPerSecond, 1.5)
        << cell->name;
  }
  EXPECT_TRUE(run.Game()._clearStage);
}

TEST(PourAndChurn, TheDonutsGlazeIsStirredToItsOwnLine) {
  DishRun run({.dish = "Donut", .lang = "ko", .from = 5, .to = 5});
  ASSERT_TRUE(run.PlayUntil([&] {
    return run.CurrentStage() == 5 && run.StepName() == "stir" && Player::FirstShown("Gauge", Player::Canvas());
  }));
  EXPECT_EQ(run.Report().Stage(5).narration.back(), "200");
}

TEST(PourAndChurn, ScribblingOnAfterTheDonutsAreGlazedEndsTheStageOnce) {
  // Stage 6 is played as well, so the scribbles run into a change of stage.
  DishRun run({.dish = "Donut", .from = 5, .to = 6});
  ASSERT_TRUE(run.PlayUntil([&] { return run.CurrentStage() == 5 && run.HasStageEnded(); }));
  for (int scribble = 0; scribble < 4; ++scribble) run.Child().Drag({500, 400}, {1150, 250});
  ExpectFinishes(run);
  const StageReport& glazing = run.Report().Stage(5);
  EXPECT_THAT(glazing.cards, ElementsAre(4));
  EXPECT_EQ(glazing.narration.size(), 5U);
  EXPECT_EQ(run.Report().Stage(6).stageClass, "Deco");
}

}  // namespace
}  // namespace dalomi
