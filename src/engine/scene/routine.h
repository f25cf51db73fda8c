#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace dalomi {

class RoutineRun;
class Tween;

struct NextFrame {};

// `co_await Until(condition)` resumes in the first later step in which the condition holds.
struct Until {
  explicit Until(std::function<bool()> holds) : condition(std::move(holds)) {}
  std::function<bool()> condition;
};

// A coroutine that a Behaviour runs. It can `co_await` a time, NextFrame(), Until(...), a tween (until that
// completes or is killed) or another routine. Take parameters by value: they must outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Seconds time);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(const Until& until);
    std::suspend_always await_transform(const Tween& tween);
    std::suspend_always await_transform(Routine&& inner);

    RoutineRun* run = nullptr;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

 private:
  friend class RoutineRun;
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

// One started routine, with the routines that it is waiting for. The scheduled wait owns it.
class RoutineRun : public Tracked, public std::enable_shared_from_this<RoutineRun> {
 public:
  RoutineRun(Routine routine, std::string name, Handle<Component> owner);

  // Runs until the next wait.
  void Resume();
  void Stop() { _isStopped = true; }
  bool IsRunning() const { return !_isStopped && _owner; }
  const std::string& Name() const { return _name; }

 private:
  friend struct Routine::promise_type;
  void Push(Routine routine);
  void Wait(int steps, std::function<bool()> condition);

  std::vector<Routine> _stack;
  std::string _name;
  Handle<Component> _owner;
  bool _isStopped = false;
  bool _isWaiting = false;
};

using RoutineHandle = Handle<RoutineRun>;

}  // namespace dalomi
