/*
 * Holds the finger on the friend whose object name starts with "Freeze_" and checks how the food's
 * layers and bursts follow the gauge. Both tests enter a single stage, press, and read gauge and
 * alphas back from the screen.
 */
#include "cooking_play.h"

namespace dalomi {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

Vec2 Friend() { return Player::FirstShown("Freeze_")->position; }

void HoldToFill(Player& child, float fill) {
  child.Press(Friend());
  child.WaitUntil([fill] { return GaugeOnScreen() >= fill; }, 10s);
  child.Release();
  // Callers compare the layers with exact alphas of 0 and 1, so a change needs time to settle
  // first.
  child.Wait(0.6s);
}

std::vector<float> LayerAlphas(const std::string& group) {
  std::vector<float> alphas;
  for (const Obj layer : Player::FirstShown(group)->Children()) alphas.push_back(layer->Alpha());
  return alphas;
}

TEST(Freezer, MilkFrostsThreeTimesWithFourThreeAndThreeBursts) {
  DishRun run(OnlyStage("IceFlake", 5));
  Player& child = Enter(run, 5);
  child.Press(Friend());
  child.Wait(0.1s);
  Obj newest = Player::FirstShown("RightParticle", Player::Canvas());
  std::vector<float> fills;
  std::vector<int> bursts;
  while (GaugeOnScreen() < 0.99F) {
    child.Step();
    const Obj burst = Player::FirstShown("RightParticle", Player::Canvas());
    // newest starts as the burst already on show, so only a different object counts; a step
    // without a burst leaves it unchanged.
    if (!burst || std::exchange(newest, burst) == burst) continue;
    // Groups start 0.26 of the gauge apart, so a gap above 0.2 opens a new one: after 0.26, a
    // burst at 0.27 joins it and one at 0.52 does not.
    if (fills.empty() || GaugeOnScreen() > fills.back() + 0.2F) {
      fills.push_back(GaugeOnScreen());
      bursts.push_back(0);
    }
    ++bursts.back();
  }
  EXPECT_THAT(fills, ElementsAre(FloatNear(0.26F, 0.006F), FloatNear(0.52F, 0.006F), FloatNear(0.78F, 0.006F)));
  EXPECT_THAT(bursts, ElementsAre(4, 3, 3));
  EXPECT_THAT(LayerAlphas("ice"), ElementsAre(1, 1, 1, 1));
}

TEST(Freezer, IceCreamReplacesItsLayersAndOnlyWhileTheFriendIsHeld) {
  DishRun run(OnlyStage("Icecream", 6));
  Player& child = Enter(run, 6);
  child.Hold(Friend() + Vec2{176, 0}, 1s);
  EXPECT_EQ(GaugeOnScreen(), 0);
  HoldToFill(child, 0.34F);
  EXPECT_FALSE(IsSounding("eff_14_"));
  EXPECT_THAT(LayerAlphas("vanilla"), ElementsAre(1, 0, 0));
  HoldToFill(child, 0.35F);
  EXPECT_THAT(LayerAlphas("vanilla"), ElementsAre(0, 1, 0));
  HoldToFill(child, 0.7F);
  EXPECT_THAT(LayerAlphas("vanilla"), ElementsAre(0, 0, 1));
}

}  // namespace
}  // namespace dalomi
