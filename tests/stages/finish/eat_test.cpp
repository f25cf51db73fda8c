/*
 * Plays the eating stage of the dishes and checks how food is picked up, eaten, put back or
 * refused, and when hints, sounds and the end come. Meal builds a run of that single stage and
 * stops at the step where it appears, so waits in the tests count from there. Food shows how much
 * is eaten by which of its child pictures is active, which PictureOf reads. Timing is measured in
 * steps, often with a small tolerance.
 */
#include "support/stage_play.h"

namespace dalomi {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMouth = FromTop(627, 312);
constexpr Vec2 kPan = FromTop(938, 285);
// A place away from the mouth, where letting go of food must count as putting it back.
constexpr Vec2 kBareTable = FromTop(900, 680);
constexpr Vec2 kFirstTopping = FromTop(472, 310);

// Eating is the third stage from the end, so a dish of nine stages would be eaten in stage 7.
int EatingStage(const std::string& dish) { return FindPlan(dish)->StageCount() - 2; }

// A run of one dish's eating stage, from the step that builds it.
struct Meal : DishRun {
  explicit Meal(const std::string& dish, const char* lang = "en")
      : DishRun({.dish = dish, .lang = lang, .from = EatingStage(dish), .to = EatingStage(dish)}) {
    PlayTo(EatingStage(dish));
  }

  // Carries food to the mouth in one touch. The step in between lets the stage handle the press
  // before the finger has moved on.
  void Feed(Vec2 food) {
    Child().Press(food);
    Child().Step();
    Child().Slide(kMouth);
    Child().Release();
  }
};

Obj Shown(std::string_view name) { return Player::FirstShown(name); }

// True from the first start of the clip for as long as its object exists, even if the sound has
// ended by then.
bool IsSounding(std::string_view clip) {
  const Obj sound = FindObject(clip);
  return sound && sound->Get<AudioSource>()->Starts() > 0;
}

// Which of an object's pictures is on show.
int PictureOf(Obj object) {
  // Counts from 0 in the order of the children. If no picture is active, the result is the number
  // of children, which matches no picture.
  const std::vector<Obj> pictures = object->Children();
  return static_cast<int>(std::ranges::find_if(pictures, [](Obj picture) { return picture->IsActiveSelf(); }) -
                          pictures.begin());
}

TEST(Eating, EveryDishIsEatenUpInBothLanguagesAndRevealsTheLastCard) {
  for (const DishPlan& plan : AllDishPlans()) {
    // Each language is paired with one style of play, so two runs per dish cover both languages
    // and both styles.
    for (const auto& [lang, style] : {std::pair{"en", Style::Careful}, {"ko", Style::Toddler}}) {
      const int stage = EatingStage(plan.name);
      DishRun run({.dish = plan.name, .lang = lang, .style = style, .from = stage, .to = stage});
      ExpectFinishes(run);
      EXPECT_THAT(run.Report().Stage(stage).cards, ElementsAre(6)) << plan.name;
    }
  }
}

TEST(Eating, CookieIsAdmiredBeforeItIsOfferedThoughItsLinesAreTakenTheOtherWayRound) {
  DishRun run({.dish = "Cookie", .lang = "ko", .from = 6, .to = 7});
  run.PlayTo(7);
  const int admired = StepsUntil(run, [] { return IsSounding("204"); });
  // The second count starts where the first stopped, so the two are added to give the time since
  // the stage began.
  const int offered = admired + StepsUntil(run, [] { return IsSounding("206"); });
  EXPECT_NEAR(admired, ToSteps(1s), 1);
  EXPECT_NEAR(offered, ToSteps(3.5s), 1);
}

TEST(PlatedEating, PizzaIsCutByTheWheelInOneUnbrokenStroke) {
  Meal meal("Pizza");
  Player& child = meal.Child();
  child.Wait(3s);
  const Obj piece = Shown("piece_1");
  const Vec2 whole = piece->position;
  // Long enough, but too far down to follow the cut.
  child.Drag(FromTop(440, 567), FromTop(860, 567));
  // These two strokes cover the whole cut from 521 to 825 between them, but the finger lifts at
  // 680, so the pizza must stay whole.
  child.Drag(FromTop(521, 458), FromTop(680, 458));
  child.Drag(FromTop(680, 458), FromTop(825, 458));
  child.Wait(1s);
  EXPECT_EQ(piece->position, whole);
  child.Drag(FromTop(521, 458), FromTop(825, 458));
  child.Wait(1s);
  EXPECT_EQ(piece->position, FromTop(643, 514));
}

// Taps the shaker, without holding it, until it shakes: the hint that is shown stays until the shake is over.
void ExpectTheShakeToTakeTheHint(Meal& meal, std::string_view arrow) {
  ASSERT_TRUE(Shown(arrow));
  const Vec2 shaker = Shown("shaker")->WorldPosition();
  // Flicks the shaker again and again until the sound of the shake has started, and gives up after
  // five seconds. The frame count is the clock, since each flick itself takes time.
  for (const std::int64_t start = Time::Frame(); !IsSounding("eff_4_6"); meal.Child().Flick(shaker)) {
    ASSERT_LT(Time::Frame() - start, ToSteps(5s));
  }
  EXPECT_TRUE(Shown(arrow));
  EXPECT_TRUE(meal.Child().WaitUntil([&] { return meal.Game()._currentSubGameType == SubGameType::Eatting; }, 5s));
  // Names are matched by their beginning, so this rules out every arrow, not just the one passed
  // in.
  EXPECT_FALSE(Shown("arrow"));
}

TEST(PlatedEating, HoweverFastThePanIsTappedEachTiltPoursOnePieceAndTakesTwoSeconds) {
  Meal meal("SpicyChicken");
  const std::int64_t start = Time::Frame();
  meal.Child().Flick(kPan);
  // The first flick already starts a tilt, so the time measured from here contains no idle wait.
  EXPECT_TRUE(IsSounding("eff_up_jump"));
  while (!Shown("shaker") && Time::Frame() - start < ToSteps(20s)) meal.Child().Flick(kPan);
  // Five whole tilts, and the sixth until its piece drops: the stage's own unlock half a second in cuts none short.
  EXPECT_NEAR(Time::Frame() - start, ToSteps(11.5s), 20);
  // The pieces are children of the pan, so an empty pan shows that all of them were poured out.
  EXPECT_EQ(Shown("pan")->ChildCount(), 0);
  // Only a finger that holds on to the pan takes its hint away; this one is gone once the topping is shaken on.
  ExpectTheShakeToTakeTheHint(meal, "arrow_3");
}

TEST(PlatedEating, ATappedShakerKeepsItsHintUntilTheShakeIsDone) {
  Meal meal("TTeokbokki");
  ASSERT_TRUE(meal.PlayUntil([] { return Shown("shaker") && Shown("arrow_4"); }));
  ExpectTheShakeToTakeTheHint(meal, "arrow_4");
}

TEST(PlatedEating, AnEggCrackedBeforeItsHintIsDueStaysLockedUntilTheShakerComes) {
  Meal meal("TTeokbokki");
  ASSERT_TRUE(meal.PlayUntil([] { return static_cast<bool>(Shown("egg_whole")); }));
  // Goes on flicking after the egg has cracked, so that the extra touches get a chance to disturb
  // the locked stage.
  for (int i = 0; i < 60; ++i) meal.Child().Flick(FromTop(651, 190));
  EXPECT_TRUE(Shown("left_half"));
  EXPECT_TRUE(meal.Game()._clearStage);
  ExpectFinishes(meal);
}

TEST(PlatedEating, NothingIsPickedUpBeforeTheForkIsThere) {
  Meal meal("Cookie");
  const Obj glass = Shown("container_0");
  meal.Child().Wait(0.6s);
  // At 0.6 seconds the fork is not there yet and the glass stays at its first picture. Half a
  // second later the same movement drinks from it.
  meal.Feed(glass->position);
  EXPECT_EQ(PictureOf(glass), 0);
  meal.Child().Wait(0.5s);
  meal.Feed(glass->position);
  EXPECT_EQ(PictureOf(glass), 1);
}

TEST(PlatedEating, ADrinkSetDownIsRefundedAndOneDrunkHoldsUpThePlate) {
  Meal meal("Donut");
  Player& child = meal.Child();
  child.Wait(3s);
  const Obj glass = Shown("container_0");
  const Obj donut = Shown("piece_1");
  // Letting go away from the mouth must leave the glass on the table and as full as before.
  child.Drag(glass->position, kBareTable);
  EXPECT_TRUE(glass->IsActive());
  EXPECT_EQ(PictureOf(glass), 0);

  meal.Feed(glass->position);
  child.Wait(2s);
  // Two seconds after the drink the plate is still held up and the donut is refused; a quarter of
  // a second later the same movement eats it.
  meal.Feed(donut->position);
  EXPECT_TRUE(donut->IsActive());
  child.Wait(0.25s);
  meal.Feed(donut->position);
  EXPECT_FALSE(donut->IsActive());
}

TEST(PlatedEating, ACroquettePutBackLiesAsBefore) {
  Meal meal("Croquette");
  ASSERT_TRUE(meal.PlayUntil([] { return Shown("eater")->position == kMouth; }));
  meal.Child().Wait(0.1s);
  const Obj piece = Player::Panel()->Child("piece_1");
  // Takes in the drawing order of the piece and of its child as well as the place, because lifting
  // may change these too and putting back must restore them all.
  const auto placing = [piece] { return std::tuple(piece->position, piece->Order(), piece->Child(0)->Order()); };
  const auto before = placing();
  meal.Child().Press(piece->position);
  meal.Child().MoveTo(kBareTable);
  EXPECT_NE(placing(), before);
  meal.Child().Release();
  EXPECT_EQ(placing(), before);
}

TEST(PlatedEating, SushiIsEatenOnlyWhenLetGo) {
  Meal meal("Shusi");
  meal.Child().Wait(3s);
  const Obj piece = Shown("piece_1");
  meal.Child().Press(piece->position);
  meal.Child().MoveTo(kMouth);
  // Being held over the mouth is not enough; the piece disappears with the release below.
  EXPECT_TRUE(piece->IsActive());
  meal.Child().Release();
  EXPECT_FALSE(piece->IsActive());
}

TEST(BowlEating, TheLunchBoxGivesBackADroppedMouthfulAndEndsHalfASecondAfterItsSixth) {
  Meal meal("LunchBox");
  Player& child = meal.Child();
  child.Wait(3.1s);
  const Obj box = Shown("item_0");
  child.Drag(box->position, kBareTable);
  EXPECT_EQ(PictureOf(box), 0);

  std::vector<int> mouthfuls;
  // One touch serves all six mouthfuls: the finger goes back and forth between box and mouth
  // without lifting.
  child.Press(box->position);
  for (int bite = 0; bite < 6; ++bite) {
    child.Slide(box->position);
    // Read while the tool is loaded and before it reaches the mouth.
    mouthfuls.push_back(PictureOf(Shown("EatTool")));
    child.Slide(kMouth);
  }
  EXPECT_THAT(mouthfuls, ElementsAre(1, 2, 1, 2, 3, 3));
  // Counted from the slide that delivers the sixth mouthful.
  EXPECT_EQ(StepsUntil(meal, [&] { return meal.HasStageEnded(); }), ToSteps(0.5s));
}

// Each topping speaks the line after the prompt, so none can be taken before the prompt is asked for.
TEST(BowlEating, TheCornDogsToppingsWaitForTheirPromptWhichComesAtItsTimeInEachLanguage) {
  constexpr int kPromptColumn = 21;
  for (const auto& [lang, due] : {std::pair{"en", 6s}, std::pair{"ko", 4s}}) {
    const auto row = Content::Require("tables/narration")[lang]["Hotdog"].As<std::vector<std::string>>();
    const std::string& prompt = row.at(kPromptColumn);
    const std::string& first_topping = row.at(kPromptColumn + 1);
    Meal meal("Hotdog", lang);
    Player& child = meal.Child();
    const std::int64_t built = Time::Frame();
    const Obj topped = Player::Panel()->FindChild("Eat_Hotdog(Clone)/item_0/after_1");
    // Flicks the topping the whole time until the prompt sounds. If one flick were accepted early,
    // the topping's own line would start and the check would stop the test.
    while (!IsSounding(prompt) && Time::Frame() - built < ToSteps(10s)) {
      ASSERT_FALSE(IsSounding(first_topping)) << lang;
      child.Flick(kFirstTopping);
    }
    EXPECT_NEAR(Time::Frame() - built, ToSteps(due), 2) << lang;
    // The same flick that was refused all along must work as soon as the prompt has started.
    child.Flick(kFirstTopping);
    EXPECT_TRUE(IsSounding(first_topping)) << lang;
    // The topping fades in, so its alpha is read a little later and need only be above 0.
    child.Wait(1.1s);
    EXPECT_GT(topped->Alpha(), 0) << lang;
  }
}

TEST(BowlEating, ALollipopIsBittenOnlyIfLetGoNearTheMouth) {
  Meal meal("Candy");
  meal.Child().Wait(3.1s);
  const Obj lollipop = Shown("item_0");
  const Vec2 home = lollipop->position;
  // Let go 101 beside the mouth, the lollipop is not bitten; at 99 it is bitten once. Either way
  // it returns to its place, so the second drag can start from the same point.
  for (const auto& [aside, bites] : {std::pair{101.0F, 0}, {99.0F, 1}}) {
    meal.Child().Drag(home, kMouth + Vec2{-aside, -25});
    EXPECT_EQ(PictureOf(lollipop), bites);
    EXPECT_EQ(lollipop->position, home);
  }
}

}  // namespace
}  // namespace dalomi
