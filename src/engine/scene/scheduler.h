#pragma once

#include <memory>
#include <vector>

#include "engine/base/handle.h"

namespace dalomi {

// Anything that waits for game time: a tween, a delayed call, a routine's wait.
class Task : public Tracked {
 public:
  // `steps` is the time scale, or 0 for a task that needs no time at all.
  virtual void Advance(double steps) = 0;
  // Such a task runs at the end of the step that made it.
  virtual bool IsInstant() const { return false; }
  virtual bool SurvivesScene() const = 0;

  void Finish() { _isFinished = true; }
  bool IsFinished() const { return _isFinished; }

 protected:
  void Revive() { _isFinished = false; }

 private:
  bool _isFinished = false;
};

// Advances all tasks from one list, so whatever falls due in the same step fires in the order it was made.
// A task's time starts with the step after the one that made it.
class Scheduler {
 public:
  template <class T>
  T* Add(std::unique_ptr<T> task) {
    T* added = task.get();
    _tasks.push_back(std::move(task));
    return added;
  }
  // Takes back a task that was made in this step.
  std::unique_ptr<Task> Withdraw(const Task* task);

  void BeginStep() { _older = _tasks.size(); }
  void Advance(double steps);
  void RunInstantTasks();
  void DropSceneTasks();
  void Clear() { _tasks.clear(); }

  template <class Visit>
  void ForEach(Visit visit) {
    for (const auto& task : _tasks) {
      if (task && !task->IsFinished()) visit(*task);
    }
  }

 private:
  void Run(std::size_t index, double steps);

  std::vector<std::unique_ptr<Task>> _tasks;
  std::size_t _older = 0;
};

}  // namespace dalomi
