#pragma once

#include "engine/scene/world.h"

namespace dalomi {

// The world's one T: the one already known, else one that a scene carries, else a new one on an object of that name,
// which outlives scene changes and is handed to `set_up`.
template <class T>
T& SingleInstance(const char* object_name, void (T::*set_up)() = nullptr) {
  static Handle<T> instance;
  if (!instance) instance = World::Get().Root().GetInChildren<T>();
  if (!instance) {
    const Obj object = NewObject(object_name);
    KeepAcrossScenes(object);
    instance = object->Add<T>();
    if (set_up) ((*instance).*set_up)();
  }
  return *instance;
}

}  // namespace dalomi
