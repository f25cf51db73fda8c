/*
 * Plays the stages that wash, rinse, shave, blend and roll food, and checks how near the finger
 * must be, how long a gesture takes and which sounds it starts. A StageTrial builds one stage and,
 * on every step of the run, counts new effect sounds by name in heard. Tests wait until touches
 * are taken, fill the gauge with WiggleUntilFull or a plain hold, and compare step counts, alphas
 * and heard. Where a test only needs a later point of the stage, PlayUntil plays up to it.
 */
#include <algorithm>

#include "support/stage_play.h"

namespace dalomi {
namespace {

using testing::ElementsAreArray;

// One stage, played by hand from the moment that it is built, with a record of the effects that were started.
class StageTrial {
 public:
  StageTrial(std::string dish, int stage) : run(OnlyStage(std::move(dish), stage)), child(run.Child()) {
    run.PlayTo(stage);
    // Set after PlayTo, so sounds from before the stage are not counted. The callback keeps this,
    // so a StageTrial must not be copied or moved.
    run.onStep = [this] {
      for (const Obj sound : FindAllWithTag(kEffectSoundTag)) {
        // An object is counted once however long it lasts; the same sound started again as a new
        // object adds one more.
        if (std::ranges::count(_sounds, sound) > 0) continue;
        _sounds.push_back(sound);
        ++heard[sound->name];
      }
    };
  }

  static Obj Part(std::string_view path) { return Player::Panel()->Child(path); }
  static Obj Gauge() { return Player::Canvas()->FindChild("Gauge"); }
  static float Fill() { return Gauge()->Get<Image>()->Fill(); }
  // The gauge is removed once it is full, so a missing one counts as full, and the order keeps
  // Fill from asking for it.
  static bool IsFull() { return !Gauge() || Fill() >= 1; }
  void WaitForGauge() {
    // A gauge can be on show while the stage still ignores touches, so both flags must be clear as
    // well.
    ASSERT_TRUE(child.WaitUntil([this] { return Gauge() && !run.Game()._skipped && !run.Game()._clearStage; }, 20s));
  }
  // Slides to and fro by `stride` a step, and returns the number of steps that filled the gauge.
  int WiggleUntilFull(Vec2 stride) {
    int steps = 0;
    // Even steps add the stride and odd ones take it off, so the finger stays near its start, and
    // a stride of zero is a plain hold. Without a gauge this returns 0 at once, so wait for the
    // gauge first; a gesture that does nothing stops at 1000.
    for (; !IsFull() && steps < 1000; ++steps) child.Slide(child.FingerPosition() + (steps % 2 ? -stride : stride));
    return steps;
  }
  int HalfWayCheers() { return heard["eff_fleni_fb_6"] + heard["eff_fleni_fb_7"]; }
  int Bursts() { return heard["eff_0_1"]; }

  // run must stay declared before child, which is bound to the player inside it when the members
  // are initialised.
  DishRun run;
  Player& child;
  std::map<std::string, int> heard;

 private:
  std::vector<Obj> _sounds;
};

TEST(Preparation, EveryStageCanBeFinishedAndRevealsItsOwnCard) {
  struct Case {
    const char* dish;
    int stage;
    std::vector<int> cards;
  };
  const Case cases[] = {{"Gimbab", 2, {2}},     {"CurryRice", 2, {2}}, {"Risotto", 2, {2}},  {"Omurice", 2, {2}},
                        {"LunchBox", 2, {2}},   {"Shusi", 3, {}},      {"IceFlake", 2, {}},  {"SpicyChicken", 2, {}},
                        {"TTeokbokki", 2, {2}}, {"Ramen", 2, {}},      {"FishGrill", 2, {}}, {"Hamburger", 2, {2}},
                        {"Sandwich", 2, {2}},   {"Zzambbong", 2, {}},  {"Pasta", 3, {2}},    {"CurryRice", 3, {}},
                        {"ApplePie", 3, {}},    {"LunchBox", 3, {}},   {"Icecream", 3, {}},  {"Pizza", 4, {}},
                        {"BibimNoodle", 6, {}}, {"IceFlake", 7, {}},   {"Gimbab", 5, {4}},   {"Candy", 3, {3}},
                        {"Icecream", 4, {3}}};
  for (const Case& c : cases) {
    DishRun run(OnlyStage(c.dish, c.stage));
    ExpectFinishes(run);
    EXPECT_THAT(run.Report().Stage(c.stage).cards, ElementsAreArray(c.cards)) << c.dish << " " << c.stage;
  }
}

TEST(Rice, PouringNeedsAFingerInReachAndOnlySidewaysStirringRinses) {
  StageTrial trial("Risotto", 2);
  Player& child = trial.child;
  const Obj pile = trial.Part("stirred/source");
  child.Wait(4s);
  child.Hold(pile->position - Vec2{350, 0}, 1s);
  EXPECT_EQ(pile->scale.x, 0);
  child.Hold(pile->position - Vec2{349, 0}, 1s);
  const float poured = pile->scale.x;
  child.Wait(1s);
  EXPECT_GT(poured, 0);
  EXPECT_EQ(pile->scale.x, poured);
  child.Hold(pile->position, 3s);

  trial.WaitForGauge();
  child.Press(pile->position + Vec2{100, 0});
  trial.WiggleUntilFull({0, 40});
  EXPECT_EQ(trial.Fill(), 0);
  EXPECT_EQ(trial.Bursts(), 0);
  EXPECT_EQ(trial.WiggleUntilFull({5, 0}), 250);
  EXPECT_EQ(trial.Bursts(), 4);
  EXPECT_EQ(trial.HalfWayCheers(), 1);

  ASSERT_TRUE(trial.run.PlayUntil([] { return Player::FirstShown("pot") && StageTrial::Gauge(); }));
  child.Press(trial.Part("pot")->position);
  EXPECT_EQ(trial.WiggleUntilFull({0, 0}), 250);
  // heard adds up over the whole trial, so this is one cheer for the rinse and one for the pot.
  EXPECT_EQ(trial.HalfWayCheers(), 2);
  ExpectFinishes(trial.run);
  EXPECT_EQ(trial.run.Report().Stage(2).narration.size(), 5U);
}

TEST(Washing, OnlyTheDirtThatIsAimedAtComesOffAndItTakes188Drops) {
  StageTrial trial("CurryRice", 3);
  const auto dirt = [](int food) { return StageTrial::Part("foods")->Child(food)->Child(0); };
  trial.child.Wait(1.1s);
  trial.child.Hold(Player::SeenAt(dirt(0)), 1s);
  // Drops in the air go on washing after the release, so the alpha is read once they have landed.
  trial.child.Wait(1s);
  const float partly_washed = dirt(0)->Alpha();
  EXPECT_LT(partly_washed, 1);
  EXPECT_EQ(dirt(1)->Alpha(), 1);

  trial.child.Press(Player::SeenAt(dirt(1)));
  // One drop a step, and the first takes a moment to arrive.
  EXPECT_NEAR(StepsUntil(trial.run, [&] { return dirt(1)->name == "complete"; }), 188 + 20, 20);
  trial.child.Wait(0.5s);
  EXPECT_FALSE(dirt(1)->IsActive());
  EXPECT_EQ(dirt(0)->Alpha(), partly_washed);
  EXPECT_EQ(dirt(2)->Alpha(), 1);
}

TEST(Washing, DropsInTheAirFinishABatchAndItsHintEndsWithIt) {
  StageTrial trial("Pasta", 3);
  const Obj foods = trial.Part("foods");
  const Obj last = foods->Child(2)->Child(0);
  trial.child.Wait(1s);
  // At this alpha the drops already on their way are enough to finish the dirt without the finger.
  ASSERT_TRUE(trial.run.PlayUntil([last] { return last->Alpha() < 0.27F; }));
  trial.child.Release();
  ASSERT_GT(StepsUntil(
                trial.run, [last] { return last->name == "complete"; }, 1s),
            0);
  // Cleared so that only the next batch's hint counts. That batch arrives 3.85 s later, bringing
  // foods to six children, and its first chime comes 3.9 to 4.1 s after that.
  trial.heard.clear();
  EXPECT_EQ(StepsUntil(trial.run, [foods] { return foods->ChildCount() == 6; }), ToSteps(3.85s));
  trial.child.Wait(3.9s);
  EXPECT_EQ(trial.heard["eff_1_1"], 0);
  trial.child.Wait(0.2s);
  EXPECT_EQ(trial.heard["eff_1_1"], 1);
  ExpectFinishes(trial.run);
}

TEST(Washing, NoodlesCanBeRinsedBeforeTheArrowComesAndFromTheirVeryMiddle) {
  StageTrial trial("BibimNoodle", 6);
  const Obj noodles = Player::FirstShown("noodles");
  trial.WaitForGauge();
  trial.child.Step(ToSteps(1.1s));
  trial.child.Press(noodles->position);
  trial.child.Slide({1280, 100});
  EXPECT_EQ(noodles->position.x, 990);
  trial.child.Slide({0, 100});
  EXPECT_EQ(noodles->position.x, 650);
  trial.child.Slide({800, 100});
  // The three slides by hand count too, so the wiggles needed are 399: 3 + 399 - 1 = 401.
  EXPECT_EQ(3 + trial.WiggleUntilFull({5, 0}) - 1, 401) << "a move counts in the step after it";
  EXPECT_EQ(trial.HalfWayCheers(), 1);
  ExpectFinishes(trial.run);
}

TEST(Washing, TheNoodleRinseChimesItsHintFromThreeSecondsOn) {
  StageTrial trial("BibimNoodle", 6);
  const std::pair<Seconds, int> chimes_by[] = {{2.9s, 0}, {3.1s, 1}, {5.1s, 3}, {8.9s, 3}, {9.1s, 4}};
  Seconds now = 0s;
  for (const auto& [time, chimes] : chimes_by) {
    // The table holds times since the start, so only the difference is waited for: 2.9 s, 0.2 s, 2
    // s, 3.8 s and 0.2 s.
    trial.child.Wait(time - now);
    now = time;
    EXPECT_EQ(trial.heard["eff_1_1"], chimes) << now.count() << " s";
  }
}

TEST(Ice, TheCrankTurnsWithin250AndKeepsWhatItHasShaved) {
  StageTrial trial("IceFlake", 7);
  const Vec2 crank = trial.Part("crank")->position;
  trial.WaitForGauge();
  trial.child.Press(crank - Vec2{250, 0});
  trial.child.Step(30);
  EXPECT_EQ(trial.Fill(), 0);
  trial.child.Slide(crank - Vec2{249, 0});
  // The slide, these 98 steps and the release make 100 steps in reach, which at 0.002 each fill
  // 0.2 of the gauge.
  trial.child.Step(98);
  trial.child.Release();
  EXPECT_TRUE(FindObject("eff_18_ice"));
  trial.child.Wait(1s);
  EXPECT_FALSE(FindObject("eff_18_ice"));
  EXPECT_NEAR(trial.Fill(), 100 * 0.002, 1e-4);

  trial.child.Press(crank);
  // The fill is kept, so 401 more steps complete it instead of a fresh 501.
  EXPECT_EQ(100 + trial.WiggleUntilFull({0, 0}), 501);
  EXPECT_EQ(trial.Bursts(), 4);
  EXPECT_EQ(trial.HalfWayCheers(), 1);
  ExpectFinishes(trial.run);
}

TEST(Ice, AFingerLiftedDuringAPauseStopsTheCrank) {
  StageTrial trial("IceFlake", 7);
  trial.WaitForGauge();
  trial.child.Press(trial.Part("crank")->position);
  trial.child.Step(30);
  trial.child.BackKey();
  trial.child.Release();
  const float shaved = trial.Fill();
  trial.child.BackKey();
  trial.child.Wait(1s);
  EXPECT_GT(shaved, 0);
  EXPECT_EQ(trial.Fill(), shaved);
}

// The arrow hops up from (837, 450 from the top) by 100. A swipe counts only within 250 of the wrapper, whose origin
// lies where a swipe begun anywhere on that hop stays in reach; one begun beyond it, over the mat, does nothing.
TEST(Gimbap, TheUpSwipeCountsOnlyNearTheRollAndAnywhereOnTheArrow) {
  StageTrial trial("Gimbab", 5);
  Player& child = trial.child;
  ASSERT_TRUE(trial.run.PlayUntil([&] { return trial.Part("laid/egg")->IsActive(); }));
  ASSERT_TRUE(child.WaitUntil([&] { return Player::FirstShown("arrow") && !trial.run.Game()._clearStage; }, 5s));
  const Obj arrow = Player::FirstShown("arrow");
  float lowest = arrow->position.y;
  float highest = lowest;
  for (int step = 0; step < kStepsPerSecond; ++step, child.Step()) {
    EXPECT_FLOAT_EQ(arrow->position.x, 837);
    lowest = std::min(lowest, arrow->position.y);
    highest = std::max(highest, arrow->position.y);
  }
  EXPECT_NEAR(lowest, FromTop(0, 450).y, 0.5);
  EXPECT_NEAR(highest, FromTop(0, 350).y, 2);

  const Vec2 beyond = FromTop(837, 250);
  child.Press(beyond);
  child.MoveTo(beyond + Vec2{0, 120});
  // Checked while the finger is still down, since a swipe that had begun would have hidden the
  // arrow.
  EXPECT_TRUE(arrow->IsActive()) << "a swipe out of reach does not even begin";
  child.Release();
  EXPECT_EQ(trial.heard["eff_17_up_sample"], 0);

  // The top of the hop is the spot on it nearest to the start that was out of reach.
  ASSERT_TRUE(child.WaitUntil([&] { return arrow->position.y > highest - 1; }, 2s));
  const Vec2 top = arrow->position;
  child.Press(top);
  child.Step();
  child.MoveTo(top + Vec2{0, 120});
  child.Release();
  EXPECT_EQ(trial.heard["eff_17_up_sample"], 1);
}

TEST(Blender, CandysThreeFruitsLandInTheJarAndTappingLeavesNoSoundBehind) {
  StageTrial trial("Candy", 3);
  const Rect jar = Rect::Around(trial.Part("blender")->position, {300, 256});
  for (const auto& [fruit, count] : {std::pair{"Lemon", 14U}, {"WaterMelon", 8U}, {"Grapes", 20U}}) {
    trial.WaitForGauge();
    const std::vector<Obj> pieces = Player::AllShown(fruit);
    EXPECT_EQ(pieces.size(), count);
    for (const Obj piece : pieces) EXPECT_TRUE(jar.Contains(piece->position)) << fruit;
    int holds = 0;
    // Each round is a tap of its own; the gauge leaves when the fruit is done, and about 300
    // rounds do it.
    for (; trial.Gauge() && holds < 400; ++holds) {
      trial.child.Press(trial.Part("knob")->position);
      trial.child.Step();
      trial.child.Release();
    }
    EXPECT_NEAR(holds, 300, 1);
    EXPECT_FALSE(FindObject("eff_13_mixer"));
  }
  ExpectFinishes(trial.run);
}

TEST(Gimbap, FoodDroppedShortGoesBackAndHurriedFillingsDoNotOpenTheRollEarly) {
  StageTrial trial("Gimbab", 5);
  Player& child = trial.child;
  const Vec2 seaweed = trial.Part("seaweed")->position;
  const Obj rice = trial.Part("scoop");
  const Vec2 home = rice->position;
  child.Wait(6s);
  // 200 short of the seaweed is too far, so the rice goes back to its place.
  child.Drag(home, seaweed - Vec2{200, 0});
  EXPECT_EQ(rice->position, home);
  EXPECT_TRUE(rice->IsActive());

  ASSERT_TRUE(trial.run.PlayUntil([&] { return trial.Part("fillings/ham")->Alpha() > 0; }));
  for (const char* filling : {"fillings/ham", "fillings/egg"}) {
    child.Press(trial.Part(filling)->position);
    child.Step();
    child.Slide(seaweed);
    child.Release();
  }
  ASSERT_TRUE(trial.Part("laid/egg")->IsActive());
  const Vec2 wrapper = trial.Part("wrapper")->position;
  trial.heard.clear();
  child.Wait(1.1s);
  // Too early: the wrapper must not move yet, and this swipe adds no sound to the single one
  // expected at the end.
  child.Drag(wrapper, wrapper + Vec2{0, 150});
  EXPECT_EQ(trial.Part("wrapper")->position, wrapper);
  ExpectFinishes(trial.run);
  EXPECT_EQ(trial.heard["eff_17_up_sample"], 1);
  EXPECT_EQ(trial.heard["eff_1_1"], 0);
}

}  // namespace
}  // namespace dalomi
