/*
 * Plays the decorating stages by dragging stickers from the bar onto the dish, and checks where
 * they hold, how many are taken and what comes next. The helpers read the panel directly: one
 * finds the decoration, whose children are the places for stickers, and another counts the
 * stickers marked as used in the bar. The last test also runs the baking and freezing stages to
 * their end and compares the cards they reveal.
 */
#include "cooking_play.h"
#include "stages/finish/deco_recipe.h"

namespace dalomi {
namespace {

// Relies on the order of the panel's children: the decoration must stay the third.
Obj Decoration() { return Player::Panel()->Child(2); }
int PlacedStickers() { return static_cast<int>(Player::AllShown("complete", Player::Panel()->Child("bar")).size()); }

// The sticker is an index from 0 into a bar of five. The wait lets the drop settle before a test
// looks at the result.
void DragSticker(Player& child, int sticker, Vec2 to) {
  child.Drag(StickerCentre(sticker, 5), to);
  child.Wait(0.6s);
}

TEST(Decorating, ADonutTakesAnyOneStickerAndNothingFromATap) {
  DishRun run(OnlyStage("Donut", 6));
  Player& child = Enter(run, 6);
  const Obj first = Decoration()->Child("0");
  const Vec2 second = Decoration()->Child("1")->position;
  child.Tap(first->position);
  EXPECT_FALSE(first->IsActive());

  DragSticker(child, 2, first->position);
  EXPECT_TRUE(first->IsActive());
  child.Tap(second);
  // Once one place is filled, neither another place nor another sticker is accepted, so the
  // picture and the count below must still be those of the first drop.
  DragSticker(child, 2, second);
  DragSticker(child, 0, first->position);
  // Stickers count from 0 and these sprites from 1, so sticker 2 gives the picture ending in _3.
  EXPECT_EQ(SpriteOf(first), Atlas::Load("DecoAtlas")->GetSprite("23_1_b_3"));
  EXPECT_EQ(PlacedStickers(), 1);
  ExpectFinishes(run);
}

TEST(Decorating, AStickerStaysOnlyWithinItsDropArea) {
  struct Case {
    const char* dish;
    int stage;
    bool hasOwnPlace;
    float reach;
  };
  // The reach is the distance from the centre at which a sticker stops holding: for Pasta it falls
  // off at 251 and stays at 249.
  for (const Case& c : {Case{"Pasta", 6, false, 250}, Case{"Omurice", 7, true, 200}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    Player& child = Enter(run, c.stage);
    const Obj piece = Decoration()->Child("0");
    // A piece without a place of its own is measured from one fixed point of the dish instead.
    const Vec2 centre = c.hasOwnPlace ? piece->position : FromTop(639, 340);
    DragSticker(child, 0, centre + Vec2{c.reach + 1, 0});
    EXPECT_FALSE(piece->IsActive()) << c.dish;
    EXPECT_FALSE(Player::FirstShown("dragged")) << c.dish;
    DragSticker(child, 0, centre + Vec2{c.reach - 1, 0});
    EXPECT_TRUE(piece->IsActive()) << c.dish;
  }
}

TEST(Decorating, TheSecondIceCreamComesAfterThreeSecondsWithTheFriendStillThere) {
  DishRun run(OnlyStage("Icecream", 7));
  Enter(run, 7);
  ASSERT_TRUE(run.PlayUntil([] { return PlacedStickers() == 5; }));
  // The second set joins the five stickers already in the bar, making ten. That takes 180 steps,
  // or 3 seconds, and touches follow 1.5 seconds later.
  EXPECT_EQ(StepsUntil(run, [] { return Player::Panel()->Child("bar")->ChildCount() == 10; }), 180);
  EXPECT_EQ(StepsUntil(run, [&] { return !run.Game()._clearStage; }), 90);
  EXPECT_EQ(Decoration()->Child("friend")->Alpha(), 1);
  EXPECT_EQ(SpriteOf(Player::FirstShown("food")), Atlas::Load("DecoAtlas")->GetSprite("20_2_a_1"));
  EXPECT_EQ(PlacedStickers(), 0);
}

TEST(Decorating, TheCakeGetsItsStickersOnlyWhenItIsCoveredInCream) {
  DishRun run(OnlyStage("Cake", 5));
  Player& child = Enter(run, 5);
  // Covers the left part of the cake alone, from 420 to 640, which must not bring the stickers
  // yet; the second scribble carries on from 640 to 860.
  child.Scribble({{420, 300}, {640, 520}}, 60);
  child.Wait(3s);
  EXPECT_EQ(Player::Panel()->Child("bar")->ChildCount(), 0);
  child.Scribble({{640, 300}, {860, 520}}, 60);
  child.Wait(3s);
  EXPECT_EQ(Player::Panel()->Child("bar")->ChildCount(), 5);
  EXPECT_EQ(Decoration()->Child("smooth_cream")->Alpha(), 1);
}

TEST(Finishing, EveryBakingFreezingAndDecoratingStageEndsWithItsCard) {
  using enum GameType;
  // Stages that do not reveal card 5, by dish and kind of game. An empty list means that no card
  // is revealed, as when ice cream is frozen.
  const std::map<std::pair<std::string, GameType>, std::vector<int>> unless_five = {
      {{"Cake", Oven}, {3}},       {{"Cookie", Oven}, {4}},    {{"Donut", Oven}, {3}},    {{"Macarong", Oven}, {3}},
      {{"IceFlake", Freeze}, {3}}, {{"Icecream", Freeze}, {}}, {{"ApplePie", Deco}, {4}},
  };
  for (const DishPlan& plan : AllDishPlans()) {
    // Stages count from 1, and the plan gives nothing past the last one, which ends the loop.
    for (int stage = 1; plan.Stage(stage); ++stage) {
      const GameType type = plan.Stage(stage)->type;
      if (!IsAnyOf(type, Oven, Freeze, Deco)) continue;
      DishRun run(OnlyStage(plan.name, stage));
      ExpectFinishes(run);
      const auto other = unless_five.find({plan.name, type});
      EXPECT_EQ(run.Report().Stage(stage).cards, other == unless_five.end() ? std::vector{5} : other->second)
          << plan.name << " " << stage;
    }
  }
}

}  // namespace
}  // namespace dalomi
