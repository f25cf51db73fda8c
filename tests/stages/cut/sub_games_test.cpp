/*
 * Plays the cutting stages that have a game of their own, such as peeling, rolling or stamping,
 * and checks which touches each accepts and when it locks. Most tests touch just short of a limit
 * and then just past it, reading the result from the stage's lock. Visit leaves the finger down,
 * so a Slide after it continues the same touch.
 */
#include "board_play.h"
#include "core/painting/painter_progress_checker.h"

namespace dalomi {
namespace {

TEST(Garlic, TheQuickestTapsEndTheStageOnceWhileTheCheerGoesOn) {
  BoardRun run("SpicyChicken", 3);
  run.PlayUntil(Shows("clove_"));
  // At a tenth of its speed the cheer outlasts the taps, so the last clove is finished while it
  // still plays.
  run.Game()._mainCharacter->timeScale = 0.1F;
  for (const Obj clove : Player::AllShown("clove_")) {
    run.Child().Flick(clove->position);
    run.Child().Flick(clove->position);
  }
  EXPECT_TRUE(run.IsLocked());
  EXPECT_TRUE(run.Game()._mainCharacter->IsPlaying("2"));
  ExpectFinishes(run);
}

TEST(Dough, ItMovesOnlyUnderAHeldPinWhateverPausesComeBetween) {
  BoardRun run("Pizza", 3);
  Player& child = run.Child();
  const Obj dough = Player::FirstShown("dough");
  // Tells movement by whether the time of the animation on track 1 advances during 0.3 seconds.
  const auto moves = [&] {
    const float before = dough->Get<Skeleton>()->Current(1)->TrackTime();
    child.Wait(0.3s);
    return dough->Get<Skeleton>()->Current(1)->TrackTime() != before;
  };
  run.Visit({dough->position});
  EXPECT_TRUE(moves());
  child.Slide(dough->position + Vec2{0, 150});
  EXPECT_FALSE(moves());

  child.Slide(dough->position);
  child.Release();
  // The first press of the back key pauses and the second resumes; a pin released beforehand must
  // stay released.
  child.BackKey();
  child.BackKey();
  EXPECT_FALSE(moves());

  run.Visit({dough->position});
  child.BackKey();
  // Here the finger lifts during the pause, and the dough must not go on as if it were still held.
  child.Release();
  child.BackKey();
  EXPECT_FALSE(moves());
  ExpectFinishes(run);
}

TEST(Cutters, ACutterIsPressedByATapOnItOrADownwardDragAnywhere) {
  BoardRun run("Cookie", 3);
  run.PlayUntil(Shows("cutter_0"));
  run.Child().Release();
  run.StepsUntilUnlocked();
  const Vec2 cutter = Player::FirstShown("cutter_0")->position;
  run.Child().Tap(cutter + Vec2{75, 0});
  // Goes down by exactly 100, which is not enough, and then up and sideways, which does not count.
  // The drag to 199 below goes down by 101 and presses.
  run.Visit({{100, 300}, {100, 200}, {300, 500}});
  EXPECT_FALSE(run.IsLocked());
  run.Child().Tap(cutter);
  EXPECT_TRUE(run.IsLocked());

  run.StepsUntilUnlocked();
  run.Visit({{100, 300}, {100, 199}});
  EXPECT_TRUE(run.IsLocked());
}

TEST(Peeling, MoreThanNineTenthsMustComeOffAndThenThePotatoIsCut) {
  BoardRun run("CurryRice", 4);
  const Obj skin = Player::FirstShown("skin");
  const auto is_hinted = [] {
    // Children without a sprite renderer are passed over before their sprite is read.
    return std::ranges::any_of(Player::Panel()->Children(), [](Obj child) {
      return child->IsActive() && child->Get<SpriteRenderer>() && SpriteOf(child)->name == "arrow_4";
    });
  };
  run.Visit({skin->position});
  EXPECT_FALSE(is_hinted());
  run.Child().Release();
  EXPECT_TRUE(is_hinted());

  // Checked at every step, so the skin may vanish neither early nor late: at exactly 0.9 it must
  // still be there.
  run.onStep = [&] { EXPECT_EQ(skin->IsActive(), PaintProgress(skin) <= 0.9F); };
  run.PlayUntil([&] { return !skin->IsActive(); });
  EXPECT_EQ(StepsUntil(run, Shows("cut_0_")), 90);
  EXPECT_FALSE(Player::FirstShown("peeled"));
  EXPECT_FALSE(is_hinted());
}

TEST(Sausages, ASwipeMustExceedItsLengthAndARollLocksUntilTheNextSausage) {
  BoardRun run("Hotdog", 4);
  // The swipe of 150 upwards just falls short, and 300 sideways does not help. Sliding to 351
  // makes 151 from the point of the press.
  run.Visit({{600, 200}, {600, 350}, {900, 200}});
  EXPECT_FALSE(run.IsLocked());
  run.Child().Slide({600, 351});
  EXPECT_TRUE(run.IsLocked());

  run.PlayUntil(Shows("tray"));
  run.StepsUntilUnlocked();
  run.Child().Tap({500, 300});
  run.Visit({{500, 300}, {650, 300}, {500, 600}});
  EXPECT_FALSE(run.IsLocked());
  run.Child().Slide({651, 300});
  // The roll keeps the board locked for 228 steps, which is 3.8 seconds.
  EXPECT_EQ(run.StepsUntilUnlocked(), 228);
}

}  // namespace
}  // namespace dalomi
