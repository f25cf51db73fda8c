/*
 * Checks what tweens do to an object's scale, position, alpha and angle, alone, competing, paused,
 * killed and in sequences. Each test starts tweens on one sprite, advances the world by a known
 * number of steps at 60 per second, and compares the values reached halfway or at the end.
 */
#include "support/world_test.h"

namespace dalomi {
namespace {

using testing::ElementsAre;

class Tweens : public WorldTest {
 protected:
  Obj thing = NewSprite("thing", nullptr);
  Handle<Behaviour> owner = NewObject("owner")->Add<Behaviour>();
};

TEST_F(Tweens, StartAtTheirFirstUpdateAndLandExactly) {
  for (const Easing easing : {Linear, OutSine, InCubic, OutBack, OutCirc, InFlash, OutBounce}) {
    Tween::Scale(thing, 105, 0.7s).Ease(easing);
    // Set after the tween was made, and still its starting point: had it kept the scale from
    // before, 100 or more, one step could not show less than 30. 0.7s is 42 steps, 1 and then 41.
    thing->SetScale(0.3F);
    Step();
    EXPECT_LT(thing->scale.x, 30) << easing;
    Step(41);
    EXPECT_EQ(thing->scale, Vec2(105)) << easing;
  }
}

TEST_F(Tweens, TheNewestWinsForGoodButAShakeOnlyWhileItLasts) {
  Tween::Fade(thing, 0, 1s).OnComplete(Note("older"));
  Tween::Move(thing, {100, 0}, 1s);
  Step(10);
  // This fade ends at step 16 while the older one runs on to step 60. The older one still
  // completes but no longer writes alpha. The shake covers the move for 18 steps only, after which
  // the move carries on to its end.
  Tween::Fade(thing, 1, 0.1s);
  Tween::ShakePosition(thing, {5, 5}, 0.3s);
  Step(50);
  EXPECT_EQ(thing->Alpha(), 1);
  EXPECT_EQ(thing->position, Vec2(100, 0));
  EXPECT_THAT(notes, ElementsAre("older@60"));
}

TEST_F(Tweens, OneOfNoDurationCompletesInTheStepThatMadeIt) {
  // A negative duration counts as none. The tween is made inside a callback at step 60 and must
  // finish in that same step.
  owner->After(1s, [&] { Tween::Move(thing, {3, 4}, -1s).OnComplete(Note("done")); });
  Wait(1s);
  EXPECT_EQ(thing->position, Vec2(3, 4));
  EXPECT_THAT(notes, ElementsAre("done@60"));
}

TEST_F(Tweens, KillingLeavesAPunchWhereItStandsAndAFadeRunning) {
  Tween::PunchScale(thing, {40, 40}, 1s, 1);
  Tween::Fade(thing, 0, 1s);
  Step(30);
  Tween::Kill(thing);
  Step(30);
  // Halfway through, a punch of 40 stands at its peak, 100 + 40, and the kill does not put the
  // scale back.
  EXPECT_EQ(thing->scale, Vec2(140));
  EXPECT_EQ(thing->Alpha(), 0);
}

TEST_F(Tweens, ThoseMadeDuringAPauseRun) {
  Tween::MoveX(thing, 60, 1s);
  Tween::PauseAll();
  Tween::MoveY(thing, 60, 1s);
  Wait(1s);
  EXPECT_EQ(thing->position, Vec2(0, 60));
  Tween::ResumeAll();
  Wait(1s);
  EXPECT_EQ(thing->position, Vec2(60, 60));
}

TEST_F(Tweens, TurnsTakeTheShortWayUnlessFull) {
  struct Case {
    float from, to;
    Turn turn;
    float halfWay;
  };
  // From 0 to 270 the short way is -90, so halfway is -45. From 350 to 10 it passes through 0. A
  // full turn from 360 to 360 must really go round.
  for (const Case& c :
       {Case{0, 270, Turn::Shortest, -45}, Case{350, 10, Turn::Shortest, 0}, Case{360, 360, Turn::Full, 180}}) {
    thing->angle = c.from;
    Tween::Rotate(thing, c.to, 1s, c.turn).Ease(Linear);
    Step(30);
    // Angles are compared modulo 360, so that -45 and 315 count as equal.
    EXPECT_NEAR(std::remainder(thing->angle - c.halfWay, 360), 0, 0.01) << c.from << " to " << c.to;
    Step(30);
  }
}

TEST_F(Tweens, JumpsPathsAndAddedMovesGoWhereTheyShould) {
  Tween::Jump(thing, {100, 0}, 50, 1, 1s);
  Step(30);
  EXPECT_EQ(thing->position, Vec2(50, 50));
  Step(30);
  // The first point is the end and the other two are the control points of a cubic curve from
  // (100, 0). Its middle is x = (100 + 3*100 + 3*200 + 200) / 8 = 150 and y = (3*100 + 3*100) / 8
  // = 75.
  Tween::Path(thing, {{200, 0}, {100, 100}, {200, 100}}, 1s).Ease(Linear);
  Step(30);
  EXPECT_LT(Distance(thing->position, {150, 75}), 0.5F);
  Step(30);
  Tween::MoveBy(thing, {10, 0}, 1s);
  // Both relative moves run at once and add up: 200 + 10 + 5 = 215.
  Tween::MoveBy(thing, {5, 5}, 0.5s);
  Wait(1s);
  EXPECT_LT(Distance(thing->position, {215, 5}), 0.01F);
}

TEST_F(Tweens, ALoopingSequenceRestoresItsStartValuesAndDiesWithItsTarget) {
  const Tween loop = owner->NewSequence()
                         .Append(Tween::MoveBy(thing, {60, 0}, 1s).Ease(Linear))
                         .Join(Tween::Fade(thing, 0, 1s).Ease(Linear))
                         .Call(Note("round"))
                         .Wait(0.5s)
                         .Loops(kForever);
  // A round is 60 steps of movement and 30 of waiting. 210 steps are two rounds and half a
  // movement, so x is 30 and not 150: each round starts again from the first values.
  Wait(3.5s);
  EXPECT_NEAR(thing->position.x, 30, 0.01);
  EXPECT_NEAR(thing->Alpha(), 0.5, 0.001);
  Destroy(thing);
  Wait(3s);
  EXPECT_FALSE(loop.IsAlive());
  EXPECT_THAT(notes, ElementsAre("round@60", "round@150"));
}

}  // namespace
}  // namespace dalomi
