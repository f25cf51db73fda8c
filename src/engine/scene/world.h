#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/screen.h"

namespace dalomi {

class Behaviour;
class Physics;
class PointerEvents;
class SettingsStore;
class Skeleton;

// Everything that lives and moves: the object tree, the clock, input, timers and physics. It needs no window and no
// real time; whoever owns it calls Step sixty times a game second. There is one world at a time.
class World {
 public:
  explicit World(std::uint32_t seed = 0);
  World(const World&) = delete;
  ~World();
  static World& Get() { return *_current; }

  void Step();
  // The hidden parent of the top-level objects.
  Object& Root() { return *_root; }

  // The scene is replaced at the start of the next step; the new one starts with time running.
  void LoadScene(std::string name) { _nextScene = std::move(name); }
  void LoadScene(int build_index) { LoadScene(buildScenes.at(build_index)); }
  const std::string& SceneName() const { return _scene; }
  void Quit() { _hasQuit = true; }
  bool HasQuit() const { return _hasQuit; }

  std::vector<std::string> buildScenes;
  std::string applicationId;
  InputQueue input;
  Screen screen;
  std::unique_ptr<SettingsStore> settings;

  // For the scene layer itself.
  struct Clock {
    std::int64_t frame = 0;
    float scale = 1;
    bool isInPhysics = false;
  };
  void Enrol(Behaviour& behaviour);
  void Enrol(Skeleton& skeleton);
  void Doom(Obj object) { _doomedObjects.push_back(object); }
  void Doom(Handle<Component> component) { _doomedComponents.push_back(component); }
  static void MarkSurvivor(Object& object) { object._survivesScenes = true; }
  Clock clock;
  Scheduler scheduler;
  std::unique_ptr<Physics> physics;
  std::unique_ptr<PointerEvents> pointerEvents;

 private:
  void ReplaceScene();
  void RunHook(void (Behaviour::*hook)());
  void StartNewBehaviours();
  void StepPhysics();
  void AdvanceSkeletons();
  void DestroyDoomed();
  static void Retire(Component& component);

  static inline World* _current = nullptr;
  std::unique_ptr<Object> _root = std::make_unique<Object>();
  std::vector<Handle<Behaviour>> _behaviours;
  std::vector<Handle<Skeleton>> _skeletons;
  std::vector<Obj> _doomedObjects;
  std::vector<Handle<Component>> _doomedComponents;
  std::string _scene;
  std::optional<std::string> _nextScene;
  double _physicsDebt = 0;
  bool _hasQuit = false;
};

}  // namespace dalomi
