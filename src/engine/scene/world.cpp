/*
 * Advances the game one step at a time and decides when objects start, run and die. Step first
 * replaces the scene if one was asked for, then runs start hooks, physics, pointer events,
 * updates, timers, skeletons and late updates, in that order. Destroy only puts things on the
 * doomed lists, which are emptied at the end of the step, so hooks can go on using what they have
 * just destroyed. Behaviours and skeletons are held by handles that turn empty when their
 * component dies.
 */
#include "engine/scene/world.h"

#include <cassert>

#include "engine/base/content.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/canvas/pointer_events.h"
#include "engine/engine_components.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"
#include "engine/services/settings_store.h"
#include "engine/skeleton/skeleton.h"

namespace dalomi {

// A physics step has a fixed length whatever the scale, because StepPhysics already applies the
// scale to the number of steps.
float Time::Delta() { return World::Get().clock.isInPhysics ? Physics::kStep : Scale() / kStepsPerSecond; }
std::int64_t Time::Frame() { return World::Get().clock.frame; }
float Time::Scale() { return World::Get().clock.scale; }
void Time::SetScale(float scale) { World::Get().clock.scale = scale; }

void Destroy(Obj object) { World::Get().Doom(object); }
void Destroy(Handle<Component> component) { World::Get().Doom(component); }

void Destroy(Obj object, Seconds delay) {
  if (object) object->Add<Behaviour>()->Invoke("Destroy", delay, [object] { Destroy(object); });
}

void KeepAcrossScenes(Obj object) { World::MarkSurvivor(*object); }

World::World(std::uint32_t seed)
    : settings(std::make_unique<SettingsStore>()),
      physics(std::make_unique<Physics>()),
      pointerEvents(std::make_unique<PointerEvents>()) {
  assert(_current == nullptr && "there is one world at a time");
  _current = this;
  Random::Seed(seed);
  RegisterEngineComponents();
}

World::~World() {
  for (const Obj& object : _root->Children()) Doom(object);
  DestroyDoomed();
  scheduler.Clear();
  _root.reset();
  // Cleared last, because the hooks that run during the destruction above may still call Get.
  _current = nullptr;
}

void World::Enrol(Behaviour& behaviour) { _behaviours.emplace_back(&behaviour); }
void World::Enrol(Skeleton& skeleton) { _skeletons.emplace_back(&skeleton); }

void World::Step() {
  if (_nextScene) Guarded(typeid(World), [this] { ReplaceScene(); });
  ++clock.frame;
  input.BeginStep();
  scheduler.BeginStep();

  StartNewBehaviours();
  StepPhysics();
  pointerEvents->Dispatch(*_root, input.Current());
  RunHook(&Behaviour::OnUpdate);
  scheduler.Advance(clock.scale);
  AdvanceSkeletons();
  // Behaviours made by updates and timers start here, so they get OnLateUpdate in this step,
  // before their first OnUpdate.
  StartNewBehaviours();
  RunHook(&Behaviour::OnLateUpdate);
  scheduler.RunInstantTasks();
  DestroyDoomed();
}

void World::ReplaceScene() {
  // The request is cleared before anything can fail, so a bad scene is not tried again every step,
  // and a LoadScene called while the new scene is built stays for the next step.
  const std::string name = *std::exchange(_nextScene, std::nullopt);
  // Fetched before anything is doomed: if this throws, the old scene is still whole.
  const Data scene = Content::Require("scenes/" + name);
  for (const auto& object : _root->_children) {
    if (!object->_survivesScenes) Doom(object.get());
  }
  DestroyDoomed();
  scheduler.DropSceneTasks();
  for (const char* kind : {"scenes/", "templates/", "dishes/"}) Content::Forget(kind);
  SkeletonData::ForgetScene();
  clock.scale = 1;
  screen = {.windowSize = screen.windowSize};
  _scene = name;
  Log::Debug("Scene {}", name);

  // Built as one tree, so that its components can find each other when they are created.
  const Obj holder = Build(scene);
  for (const Obj& object : holder->Children()) object->SetParent(nullptr, Keep::Local);
  // A holder with components of its own stays in the world; an empty one has served its purpose
  // once its children have moved out.
  if (holder->_components.empty()) holder->Detach();
}

void World::StartNewBehaviours() {
  // By index, because OnStart may enrol more behaviours and make the vector move. Those are
  // reached in the same pass.
  for (std::size_t i = 0; i < _behaviours.size(); ++i) {
    Behaviour* behaviour = _behaviours[i].Peek();
    if (!behaviour || behaviour->_hasStarted || !behaviour->enabled || !behaviour->_owner->_isActive) continue;
    behaviour->_hasStarted = true;
    Guarded(typeid(*behaviour), [=] { behaviour->OnStart(); });
  }
}

void World::RunHook(void (Behaviour::*hook)()) {
  for (std::size_t i = 0; i < _behaviours.size(); ++i) {
    Behaviour* behaviour = _behaviours[i].Peek();
    if (!behaviour || !behaviour->_hasStarted || !behaviour->enabled || !behaviour->_owner->_isActive) continue;
    Guarded(typeid(*behaviour), [=] { (behaviour->*hook)(); });
  }
}

void World::StepPhysics() {
  // Counted in three-hundredths of a second, in which both kinds of step are whole.
  constexpr double kPerStep = 5;
  constexpr double kPerPhysicsStep = 6;
  clock.isInPhysics = true;
  // At scale 1 the debt reaches 5, 10, 9, 8, 7 and 6 in six steps: no physics step in the first,
  // then one in each of the others, which leaves 0. At scale 0 nothing is added and physics stands
  // still.
  for (_physicsDebt += kPerStep * clock.scale; _physicsDebt >= kPerPhysicsStep; _physicsDebt -= kPerPhysicsStep) {
    RunHook(&Behaviour::OnPhysicsStep);
    physics->Step();
  }
  clock.isInPhysics = false;
}

void World::AdvanceSkeletons() {
  for (std::size_t i = 0; i < _skeletons.size(); ++i) {
    Skeleton* skeleton = _skeletons[i].Peek();
    if (skeleton && skeleton->IsActive()) skeleton->Advance(clock.scale);
  }
}

void World::Retire(Component& component) {
  Guarded(typeid(component), [&] {
    if (component.IsActive()) component.OnDisable();
    component.OnDestroy();
  });
}

// Hooks may doom more while this runs. Each list is therefore swapped for an empty one before it
// is walked, and the call at the end repeats the work until both lists stay empty.
void World::DestroyDoomed() {
  if (_doomedObjects.empty() && _doomedComponents.empty()) return;
  for (const auto& component : std::exchange(_doomedComponents, {})) {
    if (!component) continue;
    Retire(*component);
    std::erase_if(component->_owner->_components,
                  [doomed = component.Peek()](auto& own) { return own.get() == doomed; });
  }
  for (const Obj& object : std::exchange(_doomedObjects, {})) {
    // Empty when the object was doomed twice or has already gone with its parent.
    if (!object) continue;
    for (const auto& component : object->GetAll<Component>(Search::All)) Retire(*component);
    object->Detach();
  }
  std::erase_if(_behaviours, [](auto handle) { return !handle; });
  std::erase_if(_skeletons, [](auto handle) { return !handle; });
  DestroyDoomed();
}

}  // namespace dalomi
