/*
 * Runs tasks by index in the order they were added; finished ones stay in place until the sweep
 * that ends RunInstantTasks.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/log.h"

namespace dalomi {

std::unique_ptr<Task> Scheduler::Withdraw(const Task* task) {
  // Searches from the newest end. The emptied slot stays, so no index shifts during a run.
  const auto found = std::find_if(_tasks.rbegin(), _tasks.rend(), [task](auto& held) { return held.get() == task; });
  return found == _tasks.rend() ? nullptr : std::move(*found);
}

void Scheduler::Run(std::size_t index, double steps) {
  Task* task = _tasks[index].get();
  if (task && !task->IsFinished()) Guarded(typeid(*task), [=] { task->Advance(steps); });
}

void Scheduler::Advance(double steps) {
  for (std::size_t i = 0; i < _older; ++i) Run(i, steps);
}

void Scheduler::RunInstantTasks() {
  // The end is fixed, so an instant task made by another one waits for the next step.
  for (std::size_t i = _older, end = _tasks.size(); i < end; ++i) {
    if (_tasks[i] && _tasks[i]->IsInstant()) Run(i, 0);
  }
  std::erase_if(_tasks, [](const auto& task) { return !task || task->IsFinished(); });
}

void Scheduler::DropSceneTasks() {
  std::erase_if(_tasks, [](const auto& task) { return !task || !task->SurvivesScene(); });
}

}  // namespace dalomi
