#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/visual.h"

namespace dalomi {

enum class Keep { World, Local };
enum class Search { Active, All };

// A node of the scene: a placement within its parent, children in a stable order, and components.
class Object : public Tracked {
 public:
  Object() = default;
  Object(const Object&) = delete;

  std::string name;
  std::string tag = "Untagged";

  // The placement within the parent. Angles are degrees, anticlockwise; `yaw` turns about the vertical axis.
  Vec2 position{0, 0};
  Vec2 scale{1, 1};
  float angle = 0;
  float yaw = 0;

  void SetScale(float uniform) { scale = {uniform, uniform}; }
  Affine ToParent() const;
  Affine ToWorld() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  float WorldAngle() const;
  void SetWorldAngle(float world);
  Vec2 WorldScale() const;
  Vec2 ToLocal(Vec2 world) const { return ToWorld().Undo(world); }

  // Absent at the top level.
  Obj Parent() const;
  // Becomes the last child of `parent`, or a top-level object if that is absent.
  void SetParent(Obj parent, Keep keep = Keep::World);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  std::vector<Obj> Children() const;
  // These two throw if there is no such child. A path is names with slashes between them.
  Obj Child(int index) const;
  Obj Child(std::string_view path) const;
  Obj FindChild(std::string_view path) const;

  void SetActive(bool active);
  bool IsActiveSelf() const { return _isActiveSelf; }
  // Whether it and all its ancestors are active.
  bool IsActive() const { return _isActive; }

  template <class T>
  Handle<T> Add() {
    auto component = MakeComponent<T>();
    const Handle<T> added = component.get();
    Awaken(Attach(std::move(component)));
    return added;
  }
  template <class T>
  Handle<T> Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Those on this object first, then those of its descendants in child order.
  template <class T>
  std::vector<Handle<T>> GetAll(Search search = Search::Active) const {
    std::vector<Handle<T>> found;
    Collect(found, search);
    return found;
  }
  template <class T>
  Handle<T> GetInChildren(Search search = Search::Active) const {
    const auto found = GetAll<T>(search);
    return found.empty() ? nullptr : found.front();
  }
  template <class T>
  Handle<T> GetInParents() const {
    const Handle<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
  }

  // Short ways to the object's sprite, skeleton or canvas graphic. They throw if it has none.
  Handle<Visual> GetVisual() const { return _visual; }
  float Alpha() const { return _visual->Alpha(); }
  void SetAlpha(float alpha) { _visual->SetAlpha(alpha); }
  void SetColor(Color color) { _visual->SetColor(color); }
  int Order() const { return _visual->order; }
  void SetOrder(int order) { _visual->order = order; }

  // For the scene layer itself.
  const std::vector<std::unique_ptr<Object>>& ChildNodes() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  Component& Attach(std::unique_ptr<Component> component);
  void AwakenTree();
  Obj CopyTree(Object& parent) const;
  Object& AddChild(std::string child_name, bool active);
  // For each property that tweens change, the number of the newest tween that took it over.
  std::array<std::uint32_t, 8> tweenClaims{};

 private:
  friend class World;

  template <class T>
  void Collect(std::vector<Handle<T>>& found, Search search) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : _children) {
      if (child->_isActiveSelf || search == Search::All) child->Collect(found, search);
    }
  }
  void Awaken(Component& component);
  void RefreshActive();
  std::unique_ptr<Object> Detach();
  bool IsMirrored() const;

  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Handle<Visual> _visual;
  bool _isActiveSelf = true;
  bool _isActive = true;
  bool _survivesScenes = false;
};

Obj NewObject(std::string name, Obj parent = nullptr);
// A copy of a template, named "<its name>(Clone)", placed within `parent` as the template says.
// Throws if there is no such template.
Obj Instantiate(const std::string& path, Obj parent = nullptr);
// The same from a baked object, under its own name.
Obj Build(const Data& baked, Obj parent = nullptr);
// A deep copy of a live object, placed within `parent` as the original is within its own.
Obj Clone(Obj original, Obj parent = nullptr);

// Things are destroyed at the end of the step. Destroying something absent does nothing.
void Destroy(Obj object);
void Destroy(Obj object, Seconds delay);
void Destroy(Handle<Component> component);
// A top-level object that outlives scene changes.
void KeepAcrossScenes(Obj object);

// These find active objects only.
Obj FindObject(std::string_view name);
Obj FindWithTag(std::string_view tag);
std::vector<Obj> FindAllWithTag(std::string_view tag);

}  // namespace dalomi
