/*
 * Drives the engine's waits (timers, named calls, routines, tweens) and the step pacer through a
 * simulated world and checks when each one fires. `Note` makes a callback that records its text
 * with the step it ran in, so "timer@180" is three seconds at 60 steps per second. The tests
 * advance time by `Step` or `Wait` and compare the whole list, so they pin the order within a step
 * as well as the step itself. Only the last test works without a world: it hands the pacer made-up
 * clock times.
 */
#include "engine/platform/game_loop.h"
#include "support/world_test.h"

namespace dalomi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Timing : public WorldTest {
 protected:
  static Routine CallAfter(Seconds first, Seconds second, std::function<void()> call) {
    co_await first;
    co_await second;
    call();
  }
  // The call comes before the first wait, so it runs while the routine is being started. A wait of
  // 0s still gives up control until the next step; without it the loop would never return.
  static Routine Repeat(std::function<void()> call) {
    for (;;) {
      call();
      co_await 0s;
    }
  }

  Obj object = NewObject("actor");
  Handle<Behaviour> actor = object->Add<Behaviour>();
};

TEST_F(Timing, WhatFallsDueTogetherFiresInTheOrderItWasMadeAndWaitsAddUpExactly) {
  actor->After(3s, Note("timer"));
  actor->StartRoutine(CallAfter(1s, 2s, Note("routine")));
  actor->Invoke("call", 3s, Note("call"));
  Tween::Move(object, {1, 1}, 3s).OnComplete(Note("tween"));
  // 0.045s is 2.7 steps, which must round up to 3, as 2 would be early.
  actor->After(0.045s, Note("never early"));
  Wait(4s);
  // The routine was started second but comes last: its second wait is only made at step 60, after
  // the other three were already waiting for step 180.
  EXPECT_THAT(notes, ElementsAre("never early@3", "timer@180", "call@180", "tween@180", "routine@180"));
}

TEST_F(Timing, APauseShiftsEveryKindOfWaitEqually) {
  actor->After(1s, Note("timer"));
  actor->StartRoutine(CallAfter(0.5s, 0.5s, Note("routine")));
  actor->Invoke("call", 1s, Note("call"));
  Step(10);
  Tween::PauseAll();
  Time::SetScale(0);
  Step(100);
  Tween::ResumeAll();
  Time::SetScale(1);
  // 10 steps before the pause and 50 after it make the 60 of one second; the 100 between them move
  // each result to 160.
  Step(50);
  EXPECT_THAT(notes, ElementsAre("timer@160", "call@160", "routine@160"));
}

TEST_F(Timing, ARepeatingCallCanCancelItself) {
  actor->InvokeRepeating("tick", 0.15s, 0.15s, [&] {
    Note("tick")();
    if (notes.size() == 3) actor->CancelInvoke("tick");
  });
  Wait(2s);
  EXPECT_THAT(notes, ElementsAre("tick@9", "tick@18", "tick@27"));
}

TEST_F(Timing, RoutinesStartAtOnceResumeOnceAStepAndStopByNameThemselvesToo) {
  actor->StartRoutine(Repeat(Note("a")), "twin");
  actor->StartRoutine(Repeat([&] {
                        Note("b")();
                        // The second twin stops both routines of that name from inside its own
                        // call. Step 1 still shows "a" and "b", because "a" ran earlier in the
                        // step and "b" was noted before the stop.
                        if (Time::Frame() == 1) actor->StopRoutine("twin");
                      }),
                      "twin");
  const RoutineHandle other = actor->StartRoutine(Repeat(Note("c")));
  Step(2);
  actor->StopRoutine(other);
  Step(2);
  // This routine has already ended, and stopping it again through the old handle must change
  // nothing.
  actor->StopRoutine(other);
  EXPECT_THAT(notes, ElementsAre("a@0", "b@0", "c@0", "a@1", "b@1", "c@1", "c@2"));
}

TEST_F(Timing, DeactivationEndsRoutinesButSparesTweensAndDelayedCalls) {
  actor->StartRoutine(CallAfter(0.5s, 0.5s, Note("routine")));
  actor->After(1s, Note("timer"));
  actor->Invoke("call", 1s, Note("call"));
  object->SetActive(false);
  Step();
  object->SetActive(true);
  Wait(2s);
  EXPECT_THAT(notes, ElementsAre("timer@60", "call@60"));
}

TEST_F(Timing, ARoutineWaitsForTweensAndInnerRoutines) {
  const auto outer = [](Obj target, std::function<void()> inner_done, std::function<void()> done) -> Routine {
    co_await Tween::Move(target, {5, 5}, 1s);
    // The tween takes 60 steps and the inner routine 15 + 15, and the outer one goes on in the
    // very step in which the inner one ends.
    co_await CallAfter(0.25s, 0.25s, inner_done);
    done();
  };
  actor->StartRoutine(outer(object, Note("inner"), Note("outer")));
  Wait(2s);
  EXPECT_THAT(notes, ElementsAre("inner@90", "outer@90"));
}

TEST_F(Timing, AnAbsentHandleEndsOnlyTheCallbackThatUsesIt) {
  const Obj gone = NewObject("gone");
  Tween::Move(gone, {9, 9}, 1s).OnComplete(Note("tween of the destroyed"));
  Destroy(gone);
  Destroy(gone);
  EXPECT_TRUE(gone && FindObject("gone")) << "it lasts until the end of the step";
  Step();
  // The new object may take over the place of the destroyed one. The old handle must still read as
  // absent, and destroying or killing through it must not touch the newcomer.
  const Obj in_its_slot = NewObject("new");
  EXPECT_FALSE(gone);
  Destroy(gone);
  Tween::Kill(gone);
  Wait(1s);
  EXPECT_TRUE(in_its_slot);
  EXPECT_THAT(TakeErrors(), IsEmpty());

  const auto misuse = [=] { gone->position.x = 1; };
  actor->After(0.1s, misuse);
  actor->StartRoutine(CallAfter(0s, 0s, misuse));
  actor->After(0.1s, Note("next"));
  Wait(0.1s);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent Object"), HasSubstr("absent Object")));
  // One step and one second have passed, 61 steps, so 0.1s more ends at 67. The misuse made before
  // it is logged and does not keep this callback from running.
  EXPECT_THAT(notes, ElementsAre("next@67"));
}

TEST(StepPacer, MakesUpForASlowFrameButDoesNotRaceAfterAStall) {
  const StepPacer::Clock::time_point start;
  StepPacer pacer(start);
  EXPECT_EQ(pacer.StepsDue(start), 1);
  EXPECT_EQ(pacer.StepsDue(start + 5ms), 0);
  EXPECT_EQ(pacer.StepsDue(start + 40ms), 2);
  // After the stall at most four steps are made up and the rest is dropped, which is why 17ms
  // later just one is due.
  EXPECT_LE(pacer.StepsDue(start + 30s), 4);
  EXPECT_EQ(pacer.StepsDue(start + 30s + 17ms), 1);
}

}  // namespace
}  // namespace dalomi
