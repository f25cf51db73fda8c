/*
 * Drives coroutines as a stack of nested routines. Resume runs the innermost one until it awaits
 * something; that either pushes another routine or adds a RoutineWait to the scheduler, which
 * calls Resume again once it is over.
 */
#include "engine/scene/routine.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace dalomi {
namespace {

class RoutineWait : public Task {
 public:
  RoutineWait(std::shared_ptr<RoutineRun> run, int steps, std::function<bool()> condition)
      : _run(std::move(run)), _stepsLeft(steps), _condition(std::move(condition)) {}

  void Advance(double steps) override {
    _stepsLeft -= steps;
    if (_run->IsRunning() && !IsOver()) return;
    // Finished first, since Resume may schedule the next wait as a new task.
    Finish();
    if (_run->IsRunning()) _run->Resume();
  }

  bool SurvivesScene() const override { return _run->IsRunning(); }

 private:
  bool IsOver() {
    if (!_condition) return _stepsLeft <= 0;
    try {
      return _condition();
    } catch (...) {
      // A condition that throws ends the whole run; the error then goes on to the scheduler.
      _run->Stop();
      throw;
    }
  }

  std::shared_ptr<RoutineRun> _run;
  double _stepsLeft;
  std::function<bool()> _condition;
};

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds time) {
  run->Wait(ToSteps(time), nullptr);
  return {};
}

// Zero time still waits for a later step, because a RoutineWait is not an instant task.
std::suspend_always Routine::promise_type::await_transform(NextFrame) { return await_transform(0s); }

std::suspend_always Routine::promise_type::await_transform(const Until& until) {
  run->Wait(0, until.condition);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const Tween& tween) {
  run->Wait(0, [tween] { return !tween.IsAlive(); });
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
  // No wait is set, so the loop in Resume starts the inner routine in the same step.
  run->Push(std::move(inner));
  return {};
}

RoutineRun::RoutineRun(Routine routine, std::string name, Handle<Component> owner)
    : _name(std::move(name)), _owner(owner) {
  Push(std::move(routine));
}

void RoutineRun::Push(Routine routine) {
  routine._coroutine.promise().run = this;
  _stack.push_back(std::move(routine));
}

void RoutineRun::Wait(int steps, std::function<bool()> condition) {
  _isWaiting = true;
  // The shared pointer keeps the run alive between steps, so a run must be made by make_shared.
  World::Get().scheduler.Add(std::make_unique<RoutineWait>(shared_from_this(), steps, std::move(condition)));
}

void RoutineRun::Resume() {
  _isWaiting = false;
  while (IsRunning() && !_isWaiting) {
    const auto coroutine = _stack.back()._coroutine;
    coroutine.resume();
    // Tested before done(), which is also true after a throw. Outer routines cannot catch the
    // failure.
    if (const std::exception_ptr failure = coroutine.promise().failure) {
      Stop();
      Guarded(typeid(*_owner.operator->()), [&] { std::rethrow_exception(failure); });
    } else if (coroutine.done()) {
      _stack.pop_back();
      if (_stack.empty()) Stop();
    }
  }
}

}  // namespace dalomi
