#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tween.h"

namespace dalomi {

class Collider;

// A component that acts: it has hooks that run every step while its object is active, and it owns routines, delayed
// calls and timers, all of which end with it. Routines also end when its object is deactivated; the others do not.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& original) : Component(original), enabled(original.enabled) {}

  // Runs the routine's first step at once. Nothing runs on an inactive object.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(RoutineHandle routine);
  // Every running instance of that name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Delayed calls. They follow the time scale but, unlike timers, not the pause of all tweens.
  void Invoke(std::string name, Seconds delay, std::function<void()> call);
  void InvokeRepeating(std::string name, Seconds delay, Seconds period, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // A timer: a tween that waits and then calls.
  Tween After(Seconds delay, std::function<void()> call);
  Sequence NewSequence() { return Sequence(this); }

  // While false, the per-step hooks do not run.
  bool enabled = true;

 protected:
  // Once, before the first of the per-step hooks.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  // After every OnUpdate, tween, routine and skeleton of the step.
  virtual void OnLateUpdate() {}

  // A collider on this object began, or goes on, touching another. It is a trigger contact if either is a trigger.
  virtual void OnCollisionEnter(Handle<Collider> /*other*/) {}
  virtual void OnCollisionStay(Handle<Collider> /*other*/) {}
  virtual void OnTriggerEnter(Handle<Collider> /*other*/) {}
  virtual void OnTriggerStay(Handle<Collider> /*other*/) {}

 private:
  friend class World;
  friend class Physics;
  class DelayedCall;

  void Enrol() final;
  void Suspend() final { StopAllRoutines(); }

  std::vector<RoutineHandle> _routines;
  std::vector<Handle<DelayedCall>> _delayedCalls;
  bool _hasStarted = false;
};

}  // namespace dalomi
