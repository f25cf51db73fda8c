#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/data.h"
#include "engine/base/handle.h"

namespace dalomi {

class Object;
using Obj = Handle<Object>;

// Something attached to a scene object. A plain component holds state; a Behaviour also acts every step.
class Component : public Tracked {
 public:
  Obj Owner() const;
  bool IsActive() const;

  // Reads the properties that a template gives it. Runs before OnCreate, when the template's whole tree stands.
  virtual void Configure(const Data& /*properties*/) {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class World;
  template <class T>
  friend std::unique_ptr<T> MakeComponent();

  // The scene layer's own share of creation and deactivation, which subclasses need not remember to call.
  virtual void Enrol() {}
  virtual void Suspend() {}

  Object* _owner = nullptr;
  std::unique_ptr<Component> (*_copy)(const Component&) = nullptr;
};

template <class T>
std::unique_ptr<T> MakeComponent() {
  auto component = std::make_unique<T>();
  if constexpr (std::is_copy_constructible_v<T>) {
    static_cast<Component&>(*component)._copy = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  return component;
}

using ComponentFactory = std::function<std::unique_ptr<Component>()>;
void RegisterComponent(const std::string& name, ComponentFactory factory);

// Lets templates and scenes use T under `name`.
template <class T>
void RegisterComponent(const std::string& name) {
  RegisterComponent(name, []() -> std::unique_ptr<Component> { return MakeComponent<T>(); });
}

}  // namespace dalomi
