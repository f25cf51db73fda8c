/*
 * Plays the hob stages of many dishes and checks what a child's finger can and cannot do in them.
 * A test builds a DishRun, lets it play by itself to a chosen moment, then takes over the finger
 * and reads the scene through Player, Time and the stage's lock. That lock, _clearStage, is set
 * while the stage takes no action, so several tests read it to learn whether a step has opened or
 * ended. The finger is let go before it is moved by hand, since the run may still be holding
 * something. Many tests end with ExpectFinishes, which hands the finger back and shows that the
 * interference has not left the stage stuck.
 */
#include "stages/boil/afloat.h"
#include "support/stage_play.h"

namespace dalomi {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A step's material waits here, so drags start from this point, and a material that was refused is
// expected back at exactly this position.
constexpr Vec2 kRest = FromTop(218, 513);

bool Shows(std::string_view name) { return static_cast<bool>(Player::FirstShown(name)); }
// The seasoning shaken among them is not counted.
std::vector<Obj> PiecesInPot() {
  std::vector<Obj> pieces = Player::Panel()->Child("sources/pieces")->Children();
  // Only the local list of handles is thinned out; the marks themselves stay in the pot.
  std::erase_if(pieces, [](Obj piece) { return piece->name == "mark"; });
  return pieces;
}
float Gauge() { return FindObject("Gauge")->Get<Image>()->Fill(); }

// Plays until that step's material is set out, and waits with the finger up until it can be used.
void ReachStep(DishRun& run, int stage, int step) {
  // A failed ASSERT leaves only this helper, and the calling test still goes on with its next
  // line.
  run.PlayTo(stage);
  ASSERT_TRUE(
      run.PlayUntil([&] { return static_cast<bool>(Player::Panel()->FindChild(fmt::format("material_{}", step))); }));
  // The run may have the finger down on something when the condition comes true, and a held finger
  // would spoil the test's own press.
  run.Child().Release();
  // 4.5 s outlasts the 4 s lock of a first step, so the material can be used when this returns.
  run.Child().Wait(4.5s);
}

TEST(Hob, EveryStageCanBeFinished) {
  int stages = 0;
  // Stages are numbered from 1, and a null stage marks the end of a dish's plan.
  for (const DishPlan& plan : AllDishPlans()) {
    for (int stage = 1; plan.Stage(stage); ++stage) {
      if (plan.Stage(stage)->type != GameType::Boil) continue;
      // The language alternates over the boil stages: the first counted gives 1 % 2 = 1 and plays
      // in Korean, the second 2 % 2 = 0 and plays in English. The count goes up here, after the
      // type check, so other stages do not disturb the turns.
      DishRun run({.dish = plan.name, .lang = ++stages % 2 ? "ko" : "en", .from = stage, .to = stage});
      ExpectFinishes(run);
    }
  }
  // Without this count the test would also pass if the filter matched nothing. It has to change
  // when a dish gains or loses a boil stage.
  EXPECT_EQ(stages, 40);
}

TEST(Hob, RamenShowsItsCardsInOrder) {
  DishRun run({.dish = "Ramen", .from = 4, .to = 7});
  ExpectFinishes(run);
  // Entry i belongs to stage 4 + i, so stage 6 has the empty list and must show no card at all.
  const std::vector<std::vector<int>> cards = {{2}, {3}, {}, {4}};
  for (int i = 0; i < 4; ++i) EXPECT_THAT(run.Report().Stage(4 + i).cards, ElementsAreArray(cards[i]));
}

// The two holds, 1.9 s and 2.1 s, close in on a needed time of about 2 s. The pause between them
// gives a late lighting time to show itself and the knob time to turn back to 0, so that the
// second hold has to light the fire by its own length.
TEST(WaterPot, AKnobReleasedEarlyLightsNothing) {
  DishRun run(OnlyStage("Ramen", 4));
  run.PlayTo(4);
  run.PlayUntil([] { return Shows("arrow_2"); });
  const Obj knob = Player::FirstShown("knob");
  run.Child().Hold(knob->position, 1.9s);
  run.Child().Wait(2s);
  EXPECT_FALSE(Shows("boiling_water"));
  EXPECT_EQ(knob->angle, 0);
  run.Child().Hold(knob->position, 2.1s);
  EXPECT_TRUE(Shows("boiling_water"));
}

TEST(WaterPot, NoodlesLetGoShortOfTheStrainerGoBackIntoThePot) {
  DishRun run(OnlyStage("Pasta", 4));
  run.PlayTo(4);
  const Obj strainer = Player::Panel()->Child("strainer");
  // The strainer has to be in its waiting place and the lock open; before that the noodles could
  // not be picked up, and the failed drop would prove nothing.
  ASSERT_TRUE(run.PlayUntil([&] { return strainer->position == FromTop(1138, 644) && !run.Game()._clearStage; }));
  run.Child().Release();
  const Obj noodles = Player::Panel()->Child("spaghetti");
  run.Child().Drag(noodles->position, FromTop(300, 200));
  run.Child().Wait(1s);
  EXPECT_EQ(noodles->position, kPotCentre);
  // Being back at the centre is not enough: the cooked picture must also have a body, or the
  // physics would not move it in the water.
  EXPECT_TRUE(noodles->Child("cooked")->Get<Rigidbody>());
  run.Child().Drag(kPotCentre, strainer->position);
  run.Child().Wait(0.25s);
  // Hanging under the strainer's seat is the sign of a catch; the position alone would not tell it
  // from noodles merely let go there.
  EXPECT_EQ(noodles->Parent(), strainer->Child("seat"));
  ExpectFinishes(run);
}

// The strainer's arrow is stretched from the pot to where the strainer waits.
TEST(WaterPot, TheStrainersArrowReachesFromThePotToTheStrainer) {
  DishRun run(OnlyStage("Pasta", 4));
  run.PlayTo(4);
  ASSERT_TRUE(run.PlayUntil([] { return Shows("arrow_3"); }));
  const Obj arrow = Player::FirstShown("arrow_3");
  const Rect bounds = arrow->Get<SpriteRenderer>()->LocalBounds();
  EXPECT_NEAR(bounds.Size().y, 4, 0.01F);
  EXPECT_NEAR(bounds.Size().x, 1.2F, 0.01F);
  // The bounds are in the arrow's own space, so each end goes through ToWorld before it is
  // measured. The upper end belongs to the pot and the lower end to the strainer, which also
  // catches an arrow drawn the wrong way round.
  EXPECT_LT(Distance(arrow->ToWorld() * Vec2{0, bounds.max.y}, kPotCentre), 40);
  EXPECT_LT(Distance(arrow->ToWorld() * Vec2{0, bounds.min.y}, FromTop(1138, 644)), 70);
}

// The egg calls once a second from a second after it is offered, sinks in the boiling water, and the still water
// comes back over it when the fire is off.
TEST(WaterPot, TheEggCallsFromASecondOnAndLiesUnderTheStillWater) {
  DishRun run(OnlyStage("UhmukUdong", 3));
  run.PlayTo(3);
  std::vector<std::int64_t> calls;
  std::vector<Obj> heard;
  run.onStep = [&] {
    for (const Obj sound : FindAllWithTag(kEffectSoundTag)) {
      // A sound object is found again on each frame for as long as it lives, so those already
      // heard are skipped and one call is counted once.
      if (sound->name != "eff_1_1" || std::ranges::count(heard, sound) > 0) continue;
      heard.push_back(sound);
      calls.push_back(Time::Frame());
    }
  };
  const Obj raw = Player::Panel()->Child("egg/raw");
  ASSERT_TRUE(run.PlayUntil([&] { return raw->Alpha() == 1; }));
  const std::int64_t offered = Time::Frame();
  // At 60 frames a second this is 150 frames: room for the calls at about 60 and 120, but not for
  // a third at 180.
  run.Child().Wait(2.5s);
  ASSERT_EQ(calls.size(), 2U);
  EXPECT_NEAR(calls[0] - offered, 60, 1);
  EXPECT_EQ(calls[1] - calls[0], 60);
  const Obj water = Player::Panel()->Child("water");
  // The still water is drawn at 40, so an order of 39 puts the sunken egg directly beneath it.
  ASSERT_TRUE(run.PlayUntil([&] { return raw->Order() < 40; }));
  EXPECT_EQ(raw->Order(), 39);
  ASSERT_TRUE(run.PlayUntil([&] { return water->IsActive() && !Shows("boiling_water"); }));
  EXPECT_EQ(water->Order(), 40);
  ExpectFinishes(run);
}

// The first step's own unlock comes at 4 s, but the fire, lit at 2.6 s, opens the pot first.
TEST(Pot, TheFireOpensThePotBeforeAStepsLongerLock) {
  for (const auto& [dish, stage] : {std::pair{"IceFlake", 6}, {"Icecream", 5}}) {
    DishRun run(OnlyStage(dish, stage));
    run.PlayTo(stage);
    ASSERT_TRUE(run.PlayUntil([] { return static_cast<bool>(Player::Panel()->FindChild("material_0")); }));
    run.Child().Release();
    // Counted from the material's appearance, 2.5 s is just before the fire at 2.6 s and must find
    // the lock closed. The further 0.25 s makes 2.75 s, which is past the fire but well short of
    // the step's own 4 s, so an open lock can only be the fire's doing.
    run.Child().Wait(2.5s);
    EXPECT_TRUE(run.Game()._clearStage) << dish;
    run.Child().Wait(0.25s);
    EXPECT_FALSE(run.Game()._clearStage) << dish;
  }
}

TEST(Pot, ADropCountsOnlyWithinItsReach) {
  struct Case {
    const char* dish;
    int stage;
    float reach;
  };
  for (const Case& c : {Case{"Gimbab", 4, 190}, Case{"SpicyChicken", 6, 340}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    ReachStep(run, c.stage, 1);
    // The reach itself is already outside. For the gimbab a drop 190 from the centre sends the
    // material back to its rest, while one at 189.9 counts and puts pieces in the pot.
    run.Child().Drag(kRest, kPotCentre - Vec2{c.reach, 0});
    EXPECT_EQ(Player::FirstShown("material_1")->position, kRest) << c.dish;
    EXPECT_TRUE(PiecesInPot().empty());
    run.Child().Drag(kRest, kPotCentre - Vec2{c.reach - 0.1F, 0});
    EXPECT_FALSE(PiecesInPot().empty()) << c.dish;
  }
}

// Butter lies unseen on the pot, a late unlock follows a quick drop, and a bottle comes after its step's unlock.
TEST(Pot, TapsBetweenStepsSkipNothing) {
  for (const auto& [dish, stage] :
       {std::pair{"ApplePie", 5}, {"Omurice", 6}, {"IceFlake", 6}, {"Icecream", 5}, {"Candy", 4}}) {
    DishRun run(OnlyStage(dish, stage));
    run.PlayTo(stage);
    run.Child().Wait(3s);
    run.Child().Drag(kRest, kPotCentre, 3000);
    // The taps fall where the next step would take them. If one were taken too early, a step would
    // be passed over and material_2 would already be out.
    for (int tap = 0; tap < 30; ++tap) run.Child().Tap(kPotCentre);
    EXPECT_FALSE(Player::Panel()->FindChild("material_2")) << dish;
    ExpectFinishes(run);
  }
}

TEST(Pot, SoySauceEndsOnceHoweverOftenItIsTilted) {
  DishRun run(OnlyStage("Ramen", 6));
  ReachStep(run, 6, 0);
  run.Child().Press(kRest);
  // Every eighth step, from step 0 on, takes the bottle back to its rest, and the other seven hold
  // it over the pot. Over 300 steps it is brought back 38 times, yet the pour may end only once:
  // material_1 must be out and material_2 must not.
  for (int step = 0; step < 300; ++step) run.Child().Slide(step % 8 ? kPotCentre + Vec2{-45, 190} : kRest);
  run.Child().Release();
  EXPECT_TRUE(Player::Panel()->FindChild("material_1"));
  EXPECT_FALSE(Player::Panel()->FindChild("material_2"));
  ExpectFinishes(run);
}

TEST(Pot, TraysPutTheirFullCountOfPiecesIn) {
  struct Case {
    const char* dish;
    int stage;
    std::size_t fromTrays;
    std::size_t dropped;
  };
  for (const Case& c : {Case{"Croquette", 3, 36, 0}, Case{"CurryRice", 5, 44, 0}, Case{"Risotto", 4, 43, 3},
                        Case{"Omurice", 5, 48, 1}, Case{"Pasta", 5, 60, 1}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    // The pieces are counted once the stage has ended, when trays and single drops are both in:
    // the risotto's 43 and 3 make 46. The stage number is checked as well because nothing here has
    // played up to that stage first.
    run.PlayUntil([&] { return run.HasStageEnded() && run.CurrentStage() == c.stage; });
    EXPECT_EQ(PiecesInPot().size(), c.fromTrays + c.dropped) << c.dish;
    for (const Obj piece : PiecesInPot()) EXPECT_LE(Distance(piece->WorldPosition(), kPotCentre), kPotRadius);
  }
}

// Raw layer first.
std::vector<int> LayerOrders(Obj piece) {
  std::vector<int> orders;
  // Putting each order at the front turns the child list round, since the raw layer is the last
  // child. Children drawn at 6 and then 11 come out as {11, 6}.
  for (const Obj coat : piece->Children()) orders.insert(orders.begin(), coat->Order());
  return orders;
}

// Lets go of the step's material over the pot, or cracks its egg, and gives the pieces as they land.
std::vector<Obj> PutInPot(DishRun& run) {
  Player& child = run.Child();
  // A shown prop means that this step has an egg to crack rather than a material to carry. The
  // wait after the taps ends at the first piece in the pot, so the egg branch needs a pot that
  // holds no pieces yet.
  if (const Obj egg = Player::FirstShown("prop")) {
    for (int tap = 0; tap < 3; ++tap) child.Tap(egg->position);
    child.WaitUntil([] { return !PiecesInPot().empty(); }, 2s);
  } else {
    child.Press(kRest);
    child.MoveTo(kPotCentre);
    child.Release();
  }
  // After a drop no time passes before the pieces are read, so they are still where they were put.
  // The list also holds pieces from earlier steps.
  return PiecesInPot();
}

TEST(Pot, APieceLandsAsItsStepSays) {
  struct Case {
    const char* dish;
    int stage;
    int step;
    Vec2 at;
    float scale;
    std::vector<int> orders;
  };
  for (const Case& c :
       {Case{"UhmukUdong", 6, 2, FromTop(852, 324), 100, {11, 6}},
        Case{"Cookie", 5, 0, kPotCentre + Vec2{0, 50}, 100, {7, 15}}, Case{"Hotdog", 6, 1, kPotCentre, 75, {7, 6, 5}},
        Case{"Pasta", 5, 6, kPotCentre, 100, {5, 4}}, Case{"FishBread", 5, 2, FromTop(819, 406), 100, {7, 6}}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    ReachStep(run, c.stage, c.step);
    // New pieces join at the end of the list here, so the last one is this step's, even where
    // earlier steps have filled the pot.
    const Obj piece = PutInPot(run).back();
    EXPECT_LT(Distance(piece->WorldPosition(), c.at), 2) << c.dish;
    EXPECT_EQ(piece->WorldScale().x, c.scale) << c.dish;
    EXPECT_EQ(LayerOrders(piece), c.orders) << c.dish;
  }
}

// They go under what came from the tray, each under the one before it, about the middle of the cream.
TEST(Pot, RisottosThreePiecesLieAboutTheMiddleUnderTheRest) {
  DishRun run(OnlyStage("Risotto", 4));
  ReachStep(run, 4, 2);
  const std::vector<Obj> pieces = PutInPot(run);
  // More than three shows that the tray's pieces are already there. The three new ones stand
  // before them in the list, so they are read from index 0 and not from the back.
  ASSERT_GT(pieces.size(), 3U);
  const std::vector<Vec2> places = {{-98, -49}, {73.5F, -73.5F}, {0, 98}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT(Distance(pieces[i]->WorldPosition(), kPotCentre + places[i]), 1) << i;
    EXPECT_EQ(LayerOrders(pieces[i]), (std::vector{6, 5})) << i;
  }
}

// Each lands on one of the dish's own spots, and each lies over the one before it.
TEST(Pot, PiecesLandOnTheDishsOwnSpots) {
  const std::vector<Vec2> ring = {FromTop(730, 302),     FromTop(812.5, 275.5), FromTop(894.5, 291.5),
                                  FromTop(811.5, 383.5), FromTop(705.5, 392.5), FromTop(919.5, 354.5),
                                  FromTop(730.5, 466.5), FromTop(820.5, 472.5), FromTop(911.5, 447.5)};
  const std::vector<Vec2> three = {FromTop(852, 324), FromTop(743, 414), FromTop(822, 401)};
  struct Case {
    const char* dish;
    int stage;
    int step;
    // A reference is enough, as both lists are locals of the test and outlive the cases.
    const std::vector<Vec2>& spots;
  };
  for (const Case& c : {Case{"Ramen", 6, 2, ring}, Case{"Jajangmyeon", 3, 1, three}, Case{"Sandwich", 4, 1, three}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    ReachStep(run, c.stage, c.step);
    const std::vector<Obj> pieces = PutInPot(run);
    ASSERT_FALSE(pieces.empty()) << c.dish;
    for (int j = 0; j < std::ssize(pieces); ++j) {
      const Vec2 at = pieces[j]->WorldPosition();
      // Any of the spots will do, because which one a piece takes is not fixed.
      EXPECT_TRUE(std::ranges::any_of(c.spots, [at](Vec2 spot) { return Distance(at, spot) < 2; })) << c.dish;
      // Each piece takes a band of three orders: the first lies at 7 and 6, the second at 10 and
      // 9, the third at 13 and 12. Counting from j = 0 needs a pot without pieces from earlier
      // steps.
      EXPECT_EQ(LayerOrders(pieces[j]), (std::vector{3 * j + 7, 3 * j + 6})) << c.dish;
    }
  }
}

TEST(Pot, ACarriedPlatefulRisesOverEverythingAndSettlesBack) {
  DishRun run(OnlyStage("Pasta", 5));
  run.PlayTo(5);
  ASSERT_TRUE(run.PlayUntil([] { return static_cast<bool>(Player::Panel()->FindChild("tray")); }));
  run.Child().Release();
  run.Child().Wait(2s);
  const Obj plate = Player::Panel()->Child("tray")->Child(1);
  const Vec2 rest = plate->position;
  const int order = plate->Order();
  run.Child().Press(rest);
  run.Child().MoveTo(rest + Vec2{0, 150});
  // The raise is relative to the plate's own order, so plates keep their order among themselves.
  // After the release no time passes before the checks, so order and place must both be restored
  // at once.
  EXPECT_EQ(plate->Order(), order + 100);
  run.Child().Release();
  EXPECT_EQ(plate->Order(), order);
  EXPECT_EQ(plate->position, rest);
}

TEST(Pot, TheFoldGoesOnlyOneWay) {
  struct Case {
    const char* dish;
    int stage;
    int step;
    Vec2 way;
  };
  for (const Case& c : {Case{"Gimbab", 4, 4, {0, -1}}, Case{"Omurice", 6, 3, {-1, 0}}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    ReachStep(run, c.stage, c.step);
    Player& child = run.Child();
    child.Press(kPotCentre);
    // This is the fold's direction turned by a right angle: {0, -1} becomes {1, 0}, and {-1, 0}
    // becomes {0, -1}. The same 200 that folds along the right way must do nothing across it.
    child.MoveTo(kPotCentre + Vec2{-c.way.y, c.way.x} * 200.0F);
    EXPECT_FALSE(run.Game()._clearStage) << c.dish;
    child.MoveTo(kPotCentre + c.way * 200.0F);
    EXPECT_TRUE(run.Game()._clearStage) << c.dish;
    child.Release();
    ExpectFinishes(run);
  }
}

// The arrow goes out in the moment the spatula reaches the pan, and shows again as the drag goes on. Only the omurice
// takes it away as it folds.
TEST(Pot, TheFoldsArrowGoesOutAsTheSpatulaReachesThePan) {
  struct Case {
    const char* dish;
    int stage;
    int step;
    Vec2 way;
    int track;
    bool keepsArrow;
  };
  for (const Case& c : {Case{"Gimbab", 4, 4, {0, -1}, 2, true}, Case{"Omurice", 6, 3, {-1, 0}, 1, false}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    ReachStep(run, c.stage, c.step);
    const Obj arrow = Player::FirstShown("arrow_3");
    ASSERT_TRUE(arrow) << c.dish;
    Player& child = run.Child();
    child.Press(kPotCentre + Vec2{400, 0});
    child.Slide(kPotCentre + Vec2{300, 0});
    EXPECT_TRUE(arrow->IsActive()) << c.dish;
    // The pan's edge lies somewhere between 300 and 250 from the centre. The crossing puts the
    // arrow out for that one move, and the next, to 240, shows it again, so each move is checked
    // by itself.
    child.Slide(kPotCentre + Vec2{250, 0});
    EXPECT_FALSE(arrow->IsActive()) << c.dish;
    child.Slide(kPotCentre + Vec2{240, 0});
    EXPECT_TRUE(arrow->IsActive()) << c.dish;
    child.MoveTo(kPotCentre + Vec2{240, 0} + c.way * 200.0F);
    EXPECT_EQ(arrow->IsActive(), c.keepsArrow) << c.dish;
    const auto omelette = Player::FirstShown("cooked")->Get<Skeleton>();
    // The fold plays on a track of its own, which differs by dish. The entry must exist before its
    // animation can be read.
    ASSERT_TRUE(omelette->Current(c.track)) << c.dish;
    EXPECT_TRUE(omelette->Current(c.track)->animation) << c.dish;
    child.Release();
    ExpectFinishes(run);
  }
}

TEST(Pot, StirringCountsOnlySidewaysFrames) {
  DishRun run(OnlyStage("Croquette", 3));
  ReachStep(run, 3, 2);
  Player& child = run.Child();
  // The condition never comes true, so the rub lasts its full 3 s. It runs straight up and down
  // with x unchanged, and so must add nothing.
  child.RubUntil(
      kPotCentre - Vec2{0, 100}, kPotCentre + Vec2{0, 100}, [] { return false; }, 3s);
  EXPECT_EQ(Gauge(), 0);
  // Odd frames go to x + 5 and even ones to x + 0, so each is a sideways move. The gauge is read
  // before each move, which shows that 349 are too few and that the 350th fills it.
  for (int frame = 1; frame <= 350; ++frame) {
    EXPECT_LT(Gauge(), 1);
    child.Slide(kPotCentre + Vec2{frame % 2 * 5, 0});
  }
  EXPECT_EQ(Gauge(), 1);
  EXPECT_FALSE(run.Game()._clearStage);
  // A full gauge does not end the step by itself; one more sideways move does. Frame 350 ended at
  // x + 0, so going to x + 5 is a real move.
  child.Slide(kPotCentre + Vec2{5, 0});
  EXPECT_TRUE(run.Game()._clearStage);
}

TEST(FryingPan, OnlyHitsFillTheGaugeAndEveryPieceReachesThePlate) {
  struct Case {
    const char* dish;
    int stage;
    int step;
    float shareOfHit;
  };
  for (const Case& c : {Case{"Gimbab", 4, 2, 0.02F}, Case{"Mandu", 7, 6, 0.01F}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    run.PlayTo(c.stage);
    // As a hit in the last moment of an earlier gauge leaves it.
    Util::getInstance()._coliderChecked = true;
    ReachStep(run, c.stage, c.step);
    // The rub stays 320 to the left of the centre, inside the pan but clear of the pieces. A whole
    // minute of it must leave the gauge at 0, even with the hit flag left set.
    run.Child().RubUntil(
        kPotCentre + Vec2{-320, -60}, kPotCentre + Vec2{-320, 60}, [] { return false; }, 60s);
    EXPECT_EQ(Gauge(), 0) << c.dish;
    const std::vector<Obj> pieces = PiecesInPot();
    for (const Obj piece : pieces) EXPECT_LE(Distance(piece->WorldPosition(), kPotCentre), kPotRadius);

    // The finger rests on a piece for a moment only, enough for one or two hits, so the gimbab's
    // gauge must come to between 0.02 and 0.04.
    run.Child().Slide(pieces.front()->WorldPosition());
    run.Child().Step(2);
    run.Child().Release();
    run.Child().Wait(0.5s);
    EXPECT_GE(Gauge(), c.shareOfHit);
    EXPECT_LE(Gauge(), 2 * c.shareOfHit);

    const Obj plate = Player::Panel()->Child("plate");
    run.PlayUntil([&] { return plate->ChildCount() > 0; });
    // The match is by order too: the pieces must reach the plate in the order in which they lay in
    // the pot.
    EXPECT_THAT(plate->Children(), ElementsAreArray(pieces));
    for (const Obj piece : pieces) {
      // The scatter is measured from a point 25 above the plate's own. Taking the smaller and then
      // the larger of x and y checks both axes against a range that includes -100 but not 100.
      const Vec2 scatter = piece->WorldPosition() - plate->position - Vec2{0, 25};
      EXPECT_GE(std::min(scatter.x, scatter.y), -100) << c.dish;
      EXPECT_LT(std::max(scatter.x, scatter.y), 100) << c.dish;
      for (const Obj coat : piece->Children()) EXPECT_EQ(coat->Order(), 100) << c.dish;
    }
  }
}

TEST(FryingPan, TheSandwichsEggLandsInTheMiddleOfThePlate) {
  DishRun run(OnlyStage("Sandwich", 4));
  run.PlayTo(4);
  const Obj plate = Player::Panel()->Child("plate");
  ASSERT_TRUE(run.PlayUntil([&] { return plate->ChildCount() > 0; }));
  // With one egg there is nothing to spread out, so no scatter is allowed, unlike with the pieces
  // of the other dishes.
  ASSERT_EQ(plate->ChildCount(), 1);
  EXPECT_LT(Distance(plate->Child(0)->WorldPosition(), plate->position + Vec2{0, 25}), 0.01F);
}

TEST(Grill, TakesThirtyTwoActionsAndOnePressBakesOneFish) {
  DishRun run(OnlyStage("FishBread", 6));
  run.PlayTo(6);
  int actions = 0;
  run.Child().Step(2);
  run.onStep = [&, was_locked = true]() mutable {
    // The exchange stores the new state and returns the old one, so an action is counted when an
    // open stage locks. Starting as locked keeps the opening lock from being counted, and && makes
    // sure that the store comes before the second read.
    if (!std::exchange(was_locked, run.Game()._clearStage) && was_locked) ++actions;
  };
  const std::vector<Obj> moulds = Player::AllShown("mould_");
  run.PlayUntil([&] { return moulds[0]->scale.x != 100; });
  EXPECT_EQ(SpriteOf(moulds[2]->Child("filling"))->name, "filling_beans");
  EXPECT_EQ(SpriteOf(moulds[3]->Child("filling"))->name, "filling_custard");
  // At 0.55 of the way the tap is a little nearer to mould 3 than to mould 0. Only the nearer may
  // bake, so exactly one pale picture is shown afterwards.
  run.Child().Tap(Lerp(moulds[0]->WorldPosition(), moulds[3]->WorldPosition(), 0.55F));
  run.Child().Wait(1s);
  EXPECT_THAT(Player::AllShown("pale"), ElementsAre(moulds[3]->Child("pale")));
  run.PlayUntil([&] { return run.HasStageEnded(); });
  EXPECT_EQ(actions, 32);
  ExpectFinishes(run);
  EXPECT_THAT(run.Report().Stage(6).cards, ElementsAre(5));
}

}  // namespace
}  // namespace dalomi
