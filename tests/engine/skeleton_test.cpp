/*
 * Plays animations on small skeletons and reads the angles and positions of bones back. The slide
 * moves and turns its bone by 60 in one second, so at sixty steps a second each step is worth 1.
 * Completions go into the shared notes with the number of the step they fell in, which shows their
 * order and their timing together.
 */
#include "support/world_test.h"

namespace dalomi {
namespace {

using testing::ElementsAre;

class Skeletons : public WorldTest {
 protected:
  // The skeleton member below is made before this body runs, so it can be used here.
  Skeletons() {
    skeleton->SetData(std::make_shared<SkeletonData>("test", Data::Parse(R"({
      "bones": [{"name": "root", "parent": -1, "at": [0, 5]}],
      "animations": {
        "slide": {"length": 1, "timelines": [
          {"kind": "move", "target": 0, "ease": "linear", "keys": [[0, 0, 0], [1, 60, 0]]},
          {"kind": "turn", "target": 0, "ease": "linear", "keys": [[0, 0], [1, 60]]}]},
        "tilt": {"length": 0.5, "timelines": [{"kind": "turn", "target": 0, "keys": [[0, -20]]}]}}})")));
    skeleton->AddCompleteListener([this](const Skeleton::Completion& done) {
      // Note only makes the function that writes the line, hence the second pair of brackets that
      // calls it at once.
      Note(fmt::format("{} on {} at {} of {}", done.animation, done.track, done.trackTime, done.length))();
    });
  }

  Handle<Skeleton> skeleton = NewObject("figure")->Add<Skeleton>();
};

TEST_F(Skeletons, AHigherTrackOverridesOnlyWhatItKeysAndCompletionsComeOncePerRound) {
  skeleton->Play(2, "tilt", false);
  skeleton->Play(1, "slide", true);
  Wait(2.5s);
  // 2.5 s is half-way through the third round, so x is 30, and y keeps the 5 of the set-up pose.
  // Both tracks key the angle, and the higher one wins with -20 over 30.
  EXPECT_EQ(skeleton->Bone("root").position, Vec2(30, 5));
  EXPECT_EQ(skeleton->Bone("root").angle, -20);
  EXPECT_THAT(notes, ElementsAre("tilt on 2 at 0.5 of 0.5@30", "slide on 1 at 1 of 1@60", "slide on 1 at 2 of 1@120"));
}

TEST_F(Skeletons, AQueuedAnimationFollowsTheRoundAndAListenerMayRestartEverything) {
  skeleton->Play(0, "slide", true);
  Step(70);
  // Step 70 lies in the second round, so the tilt waits for that round to end at 120 and is itself
  // done at 150. Its listener then starts the slide on track 3, which ends 60 steps later, at 210.
  skeleton->Queue(0, "tilt", false).OnComplete([this] { skeleton->PlayAfresh(3, "slide", false); });
  Wait(3s);
  EXPECT_THAT(notes, ElementsAre("slide on 0 at 1 of 1@60", "slide on 0 at 2 of 1@120", "tilt on 0 at 0.5 of 0.5@150",
                                 "slide on 3 at 1 of 1@210"));
  EXPECT_EQ(skeleton->Bone("root").position.x, 60) << "the last frame is held";
}

TEST_F(Skeletons, TimeCanStandStillAndRunBackwards) {
  skeleton->Play(1, "slide", true);
  skeleton->timeScale = 0;
  Wait(2s);
  EXPECT_EQ(skeleton->Bone("root").position.x, 0);
  skeleton->timeScale = -2;
  Step(5);
  // Five steps at a scale of -2 are -1/6 s, which wraps round to 5/6 of the slide: 50.
  EXPECT_NEAR(skeleton->Bone("root").position.x, 50, 0.01);
}

// A knob drawn apart from its figure keeps its own angle at rest and turns as far as its bone does, not to the bone's
// set-up angle.
TEST_F(Skeletons, APartDrawnApartTurnsAsFarAsItsBone) {
  const Obj hob = NewObject("hob");
  skeleton->Owner()->SetParent(hob);
  skeleton->SetData(std::make_shared<SkeletonData>("knobbed", Data::Parse(R"({
      "bones": [{"name": "root", "parent": -1}, {"name": "knob", "parent": 0, "angle": 30}],
      "animations": {"turn": {"length": 1, "timelines": [
          {"kind": "turn", "target": 1, "ease": "linear", "keys": [[0, 0], [1, 60]]}]}}})")));
  const Obj knob = Build(Data::Parse(R"({"name": "knob", "angle": 10, "components": [
      {"type": "TurnsWithBone", "figure": "figure", "bone": "knob"}]})"),
                         hob);
  Step();
  EXPECT_EQ(knob->angle, 10);
  skeleton->Play(1, "turn", false);
  Wait(0.5s);
  // Half the turn of 60 is added to the knob's own 10, which gives 40. The bone's set-up angle of
  // 30 plays no part.
  EXPECT_NEAR(knob->angle, 40, 0.5);
  Wait(1s);
  EXPECT_NEAR(knob->angle, 70, 0.01);
}

}  // namespace
}  // namespace dalomi
