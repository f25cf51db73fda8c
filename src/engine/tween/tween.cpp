/*
 * Works on timelines through handles while the scheduler owns and runs them. The static functions
 * search the scheduler's tasks, and the others use the handle at hand. A sequence withdraws each
 * added tween from the scheduler and owns it from then on, placing it by `lastStart` and `length`.
 */
#include "engine/tween/tween.h"

#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

namespace dalomi {
namespace {

template <class Kind, class Visit>
void ForEachRunning(Visit visit) {
  World::Get().scheduler.ForEach([&](Task& task) {
    if (auto* timeline = dynamic_cast<Kind*>(&task)) visit(*timeline);
  });
}

template <class Visit>
void ForEachOf(Obj target, unsigned properties, Visit visit) {
  // Tweens inside a sequence have left the scheduler, so this does not find them.
  ForEachRunning<PropertyTimeline>([&](PropertyTimeline& timeline) {
    if (timeline.Changes(target, properties)) visit(timeline);
  });
}

void Replay(Timeline& timeline) {
  timeline.Rewind();
  timeline.isPaused = false;
}

SequenceTimeline& AsSequence(Handle<Timeline> timeline) { return static_cast<SequenceTimeline&>(*timeline); }

}  // namespace

Tween::Tween(std::unique_ptr<Timeline> timeline) : _timeline(World::Get().scheduler.Add(std::move(timeline))) {}

void Tween::Kill(Obj target) {
  ForEachOf(target, kTransform, [](Timeline& timeline) { timeline.Finish(); });
}

void Tween::KillFades(Obj target) {
  ForEachOf(target, kLooks, [](Timeline& timeline) { timeline.Finish(); });
}

void Tween::Pause(Obj target) {
  ForEachOf(target, kTransform, [](Timeline& timeline) { timeline.isPaused = true; });
}

void Tween::Resume(Obj target) {
  ForEachOf(target, kTransform, [](Timeline& timeline) { timeline.isPaused = false; });
}

void Tween::Restart(Obj target) { ForEachOf(target, kTransform, Replay); }

void Tween::PauseAll() {
  // A flag of its own, so that ResumeAll does not wake tweens paused singly.
  ForEachRunning<Timeline>([](Timeline& timeline) { timeline.isPausedWithAll = true; });
}

void Tween::ResumeAll() {
  ForEachRunning<Timeline>([](Timeline& timeline) { timeline.isPausedWithAll = false; });
}

Tween Tween::Ease(Easing easing) const {
  if (_timeline) _timeline->easing = easing;
  return *this;
}

Tween Tween::Delay(Seconds delay) const {
  // SequenceTimeline::Add reads the total length once, so delay and loops belong before Append,
  // Join or Insert.
  if (_timeline) _timeline->delay = ToSteps(delay);
  return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
  if (!_timeline) return *this;
  // A count of 0 would match no loop and run for ever.
  _timeline->loops = count == 0 ? 1 : count;
  _timeline->loop = loop;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  if (_timeline) _timeline->onComplete = std::move(call);
  return *this;
}

bool Tween::IsAlive() const { return _timeline && !_timeline->IsFinished(); }

void Tween::Kill() const {
  if (_timeline) _timeline->Finish();
}

void Tween::Pause() const {
  if (_timeline) _timeline->isPaused = true;
}

void Tween::Resume() const {
  if (_timeline) _timeline->isPaused = false;
}

void Tween::Restart() const {
  if (IsAlive()) Replay(*_timeline);
}

Sequence::Sequence(Handle<Component> owner) : Tween(std::make_unique<SequenceTimeline>(owner)) {}

Sequence Sequence::Place(int start, Tween tween) const {
  // Withdraw hands over ownership; if it gives nothing, nothing is placed.
  if (std::unique_ptr<Task> taken = World::Get().scheduler.Withdraw(&*tween._timeline)) {
    AsSequence(_timeline).Add(start, std::unique_ptr<Timeline>(static_cast<Timeline*>(taken.release())), nullptr);
  }
  return *this;
}

Sequence Sequence::Append(Tween tween) const {
  // After tweens of 30 and 20 steps, `lastStart` is 30 and `length` 50, so a Join starts at 30.
  AsSequence(_timeline).lastStart = _timeline->length;
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const { return Place(AsSequence(_timeline).lastStart, tween); }
// Leaves `lastStart` alone, so a later Join still starts where it would have without this.
Sequence Sequence::Insert(Seconds at, Tween tween) const { return Place(ToSteps(at), tween); }

Sequence Sequence::Wait(Seconds time) const {
  // A Join after a wait starts with the wait, not after it.
  AsSequence(_timeline).lastStart = _timeline->length;
  _timeline->length += ToSteps(time);
  return *this;
}

Sequence Sequence::Call(std::function<void()> call) const {
  AsSequence(_timeline).lastStart = _timeline->length;
  // Takes no time: `length` stays, and what is appended next starts in the same step.
  AsSequence(_timeline).Add(_timeline->length, nullptr, std::move(call));
  return *this;
}

}  // namespace dalomi
