/*
 * Plays the baking stages from the tray to the finished food. The tray is pushed in first; holding
 * the door then fills the gauge and browns the food layer by layer, and the fish also needs taps
 * on its tray. Tests that hold the door call PushTrayIn before it, because the door takes a finger
 * only once the tray is in.
 */
#include "cooking_play.h"

namespace dalomi {
namespace {

constexpr Vec2 kDoor = FromTop(640, 315);

Obj Tray() { return Player::Panel()->Child("oven/tray"); }
Obj Food() { return Tray()->Child(1); }

void PushTrayIn(Player& child) {
  child.Drag(Tray()->position, kDoor);
  child.Wait(3.6s);
}

TEST(Oven, OnlyAFingerHeldOnTheTrayPushesItIn) {
  DishRun run(OnlyStage("Pizza", 7));
  Player& child = Enter(run, 7);
  const Vec2 start = Tray()->position;
  child.Hold(start + Vec2{210, 0}, 0.5s);
  child.Flick(start);
  child.Wait(1s);
  EXPECT_EQ(Tray()->position, start);
  child.Hold(start, 0.1s);
  child.Wait(1.1s);
  EXPECT_EQ(Tray()->position, FromTop(640, 298));
}

TEST(Oven, TheCakeBrownsLayerByLayerKeepsItsFillAndIsCheeredOnce) {
  DishRun run(OnlyStage("Cake", 3));
  Player& child = Enter(run, 3);
  PushTrayIn(child);
  int held = 0;
  int cheers = 0;
  const auto hold_to = [&](int steps) {
    // held lives outside the lambda, so each call presses anew and carries on from the steps
    // already held. The gauge leaving the canvas ends the loop before the limit.
    for (child.Press(kDoor); held < steps && Player::Canvas()->FindChild("Gauge"); ++held) {
      const bool was_cheering = IsSounding("eff_fleni_fb_");
      child.Step();
      // Only the step on which the sound starts counts, so a long cheer adds one.
      cheers += !was_cheering && IsSounding("eff_fleni_fb_");
    }
  };

  hold_to(201);
  EXPECT_EQ(Food()->Child(1)->Alpha(), 1);
  EXPECT_EQ(Food()->Child(2)->Alpha(), 0);
  child.Release();
  child.Wait(5s);
  // 201 steps of 0.002 make 0.402, and five seconds without a finger take nothing off.
  EXPECT_NEAR(GaugeOnScreen(), 0.402, 0.001);
  EXPECT_FALSE(IsSounding("eff_8_oven_fire"));
  hold_to(451);
  EXPECT_EQ(Food()->Child(2)->Alpha(), 1);
  hold_to(600);
  EXPECT_THAT(held, testing::AnyOf(500, 501));
  EXPECT_EQ(cheers, 1);
  ExpectFinishes(run);
}

TEST(Oven, TheHintComesThreeSecondsAfterTheLastReleaseAndNeverOverTheFire) {
  DishRun run(OnlyStage("Cookie", 4));
  Player& child = Enter(run, 4);
  PushTrayIn(child);
  const auto is_hinting = [] { return static_cast<bool>(Player::FirstShown("arrow")); };
  child.Hold(kDoor, 0.5s);
  child.Tap({100, 60});
  child.Tap({100, 60});
  child.Press(kDoor);
  // Four seconds outlast the three-second delay, so a hint left over from the hold or the taps
  // would show here.
  EXPECT_FALSE(child.WaitUntil(is_hinting, 4s));
  child.Release();
  EXPECT_NEAR(StepsUntil(run, is_hinting), 180, 2);
}

// The drag ends while the tray moves in, and that release is not heard again when the door is ready.
TEST(Oven, AfterATrayPushedByDraggingTheDoorIsHintedASecondAfterItIsReady) {
  DishRun run(OnlyStage("Pizza", 7));
  Player& child = Enter(run, 7);
  child.Drag(Tray()->position, kDoor);
  ASSERT_TRUE(child.WaitUntil([] { return static_cast<bool>(Player::Canvas()->FindChild("Gauge")); }, 5s));
  EXPECT_NEAR(StepsUntil(run, [] { return static_cast<bool>(Player::FirstShown("arrow")); }), ToSteps(1s), 1);
}

TEST(Oven, TheFireGoesOutWhenTheFingerIsLiftedDuringAPause) {
  DishRun run(OnlyStage("Donut", 4));
  Player& child = Enter(run, 4);
  PushTrayIn(child);
  child.Press(kDoor);
  child.Wait(1s);
  EXPECT_TRUE(IsSounding("eff_8_oven_fire"));
  // The first back key pauses and the second resumes, so the release falls inside the pause.
  child.BackKey();
  child.Release();
  child.BackKey();
  child.Wait(0.5s);
  EXPECT_FALSE(IsSounding("eff_8_oven_fire"));
}

TEST(Oven, TheFishIsDoneOnlyAtTheThirdTapOnItsTray) {
  DishRun run(OnlyStage("FishGrill", 6));
  Player& child = Enter(run, 6);
  PushTrayIn(child);
  child.Hold(kDoor, 13s);
  // A tap 155 to the side is a miss, so piece 2 is still hidden when the loop starts.
  child.Tap(Tray()->position + Vec2{155, 0});
  for (int piece = 2; piece <= 4; ++piece) {
    EXPECT_FALSE(run.HasStageEnded());
    EXPECT_FALSE(Food()->Child(piece)->IsActive());
    child.Tap(Tray()->position);
    EXPECT_TRUE(Food()->Child(piece)->IsActive());
  }
  EXPECT_TRUE(run.HasStageEnded());
}

}  // namespace
}  // namespace dalomi
