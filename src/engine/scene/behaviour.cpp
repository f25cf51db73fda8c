/*
 * Starts, finds and stops the routines and delayed calls of one behaviour. The two lists hold
 * handles, not the things themselves: the scheduler owns the delayed calls, and a scheduled wait
 * keeps a routine's run alive. Stopping or cancelling just sets a flag, so the lists stay put
 * while they are walked, and empty handles are dropped when something new is started.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace dalomi {

class Behaviour::DelayedCall : public Task {
 public:
  DelayedCall(Handle<Behaviour> owner, std::string call_name, int delay, int period, std::function<void()> call)
      : name(std::move(call_name)), _owner(owner), _stepsLeft(delay), _period(period), _call(std::move(call)) {}

  void Advance(double steps) override {
    if (!_owner) return Finish();
    _stepsLeft -= steps;
    if (_stepsLeft > 0) return;
    // Adding the period keeps the overshoot: with delay and period 10 and 4 steps a time, 10 falls
    // to -2, the call fires and 8 are left, not 10.
    _stepsLeft += _period;
    // Finished before the call, so that IsInvoking no longer counts it in there.
    if (_period == 0) Finish();
    Guarded(typeid(*_owner.operator->()), _call);
  }

  bool IsInstant() const override { return _stepsLeft <= 0; }
  bool SurvivesScene() const override { return static_cast<bool>(_owner); }

  const std::string name;

 private:
  Handle<Behaviour> _owner;
  double _stepsLeft;
  int _period;
  std::function<void()> _call;
};

void Behaviour::Enrol() { World::Get().Enrol(*this); }

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
  if (!IsActive()) return nullptr;
  std::erase_if(_routines, [](RoutineHandle known) { return !known; });
  const auto run = std::make_shared<RoutineRun>(std::move(routine), std::move(name), this);
  // A copy, not a reference, because Resume may start another routine here and make the list
  // reallocate.
  const RoutineHandle handle = _routines.emplace_back(run.get());
  run->Resume();
  return handle;
}

void Behaviour::StopRoutine(RoutineHandle routine) {
  if (routine) routine->Stop();
}

void Behaviour::StopRoutine(std::string_view name) {
  for (const RoutineHandle routine : _routines) {
    if (routine && routine->Name() == name) routine->Stop();
  }
}

void Behaviour::StopAllRoutines() {
  for (const RoutineHandle routine : _routines) StopRoutine(routine);
}

void Behaviour::Invoke(std::string name, Seconds delay, std::function<void()> call) {
  InvokeRepeating(std::move(name), delay, 0s, std::move(call));
}

void Behaviour::InvokeRepeating(std::string name, Seconds delay, Seconds period, std::function<void()> call) {
  std::erase_if(_delayedCalls, [](Handle<DelayedCall> known) { return !known; });
  _delayedCalls.emplace_back(World::Get().scheduler.Add(
      std::make_unique<DelayedCall>(this, std::move(name), ToSteps(delay), ToSteps(period), std::move(call))));
}

void Behaviour::CancelInvoke(std::string_view name) {
  for (const auto call : _delayedCalls) {
    if (call && call->name == name) call->Finish();
  }
}

void Behaviour::CancelInvoke() {
  for (const auto call : _delayedCalls) {
    if (call) call->Finish();
  }
}

bool Behaviour::IsInvoking(std::string_view name) const {
  // A cancelled call stays in the scheduler until its next sweep, hence the test for finished
  // ones.
  return std::ranges::any_of(_delayedCalls,
                             [&](auto call) { return call && !call->IsFinished() && call->name == name; });
}

Tween Behaviour::After(Seconds delay, std::function<void()> call) {
  return NewSequence().Wait(delay).Call(std::move(call));
}

}  // namespace dalomi
