/*
 * Keeps the scene tree: placements, parentage, active state, component hooks, copying and
 * searches. Each object owns its children and components, and everything hangs below the world's
 * root, which has no parent and stands for the world's own axes. World placements are worked out
 * on demand by climbing the parents, while the active state is cached and pushed down by
 * RefreshActive. Copying first builds the whole tree without hooks and then awakens it, so a hook
 * can rely on finding its relatives.
 */
#include "engine/scene/object.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace dalomi {
namespace {

// Visits the active objects below `object` until `visit` returns true.
template <class Visit>
bool WalkActive(const Object& object, Visit visit) {
  // Depth first, parents before children; an inactive child hides its whole subtree.
  return std::ranges::any_of(object.ChildNodes(), [&](const auto& child) {
    return child->IsActive() && (visit(*child) || WalkActive(*child, visit));
  });
}

Obj FindFirst(std::string Object::*field, std::string_view value) {
  Obj found;
  WalkActive(World::Get().Root(), [&](Object& object) {
    if (object.*field == value) found = &object;
    return static_cast<bool>(found);
  });
  return found;
}

// Division that leaves the value alone for a zero divisor, so that moving under a parent of zero
// scale does not yield infinities.
float Quotient(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

}  // namespace

Obj Component::Owner() const { return _owner; }
bool Component::IsActive() const { return _owner->IsActive(); }

Affine Object::ToParent() const {
  // The picture is flat, so yaw shows as a narrower width: 60 degrees halves it and 180 mirrors
  // it.
  return Affine::From(position, angle, yaw == 0 ? scale : Vec2{scale.x * std::cos(Radians(yaw)), scale.y});
}

Affine Object::ToWorld() const { return _parent ? _parent->ToWorld() * ToParent() : Affine{}; }
// Needs a parent, as do the setters below, so it must not be called on the root.
Vec2 Object::WorldPosition() const { return _parent->ToWorld() * position; }
void Object::SetWorldPosition(Vec2 world) { position = _parent->ToLocal(world); }
Vec2 Object::WorldScale() const { return _parent ? _parent->WorldScale() * scale : scale; }

bool Object::IsMirrored() const {
  const Vec2 world = WorldScale();
  return world.x * world.y < 0;
}

float Object::WorldAngle() const {
  // Below a mirrored parent angles run the other way: a parent at 30 and an own angle of 10 give
  // 20. SetWorldAngle undoes this: (20 - 30) * -1 = 10.
  return _parent ? _parent->WorldAngle() + (_parent->IsMirrored() ? -angle : angle) : 0;
}

void Object::SetWorldAngle(float world) { angle = (world - _parent->WorldAngle()) * (_parent->IsMirrored() ? -1 : 1); }

// The root is kept from callers: an object directly below it reports no parent.
Obj Object::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

// Leaves _parent set, for callers that still need it. The object dies with the returned pointer
// unless it is put back into a list.
std::unique_ptr<Object> Object::Detach() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  return self;
}

void Object::SetParent(Obj parent, Keep keep) {
  Object* next = parent ? parent.Peek() : &World::Get().Root();
  // Checked before anything moves, so a refused call leaves the tree as it was.
  for (const Object* ancestor = next; ancestor; ancestor = ancestor->_parent) {
    if (ancestor == this) throw std::runtime_error(name + " cannot be its own descendant");
  }
  // Read now, because these depend on the old parent.
  const Vec2 world_position = WorldPosition();
  const Vec2 world_scale = WorldScale();
  const float world_angle = WorldAngle();
  next->_children.push_back(Detach());
  _parent = next;
  if (keep == Keep::World) {
    const Vec2 parent_scale = next->WorldScale();
    scale = {Quotient(world_scale.x, parent_scale.x), Quotient(world_scale.y, parent_scale.y)};
    SetWorldPosition(world_position);
    SetWorldAngle(world_angle);
  }
  // The new parent may differ in active state, in which case the hooks run.
  RefreshActive();
}

int Object::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  // Clamped after the removal, so ChildCount is one less: among 4 siblings the highest index is 3,
  // the last place.
  _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

std::vector<Obj> Object::Children() const {
  std::vector<Obj> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

Obj Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::runtime_error(fmt::format("{} has no child {}", name, index));
  return _children[index].get();
}

Obj Object::Child(std::string_view path) const {
  const Obj child = FindChild(path);
  if (!child) throw std::runtime_error(fmt::format("{} has no child \"{}\"", name, path));
  return child;
}

Obj Object::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : _children) {
    if (child->name != path.substr(0, slash)) continue;
    // The first child of that name decides. If the rest of the path fails below it, a later
    // sibling with the same name is not tried.
    return slash == std::string_view::npos ? Obj(child.get()) : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

void Object::SetActive(bool active) {
  _isActiveSelf = active;
  RefreshActive();
}

// Hooks may add components and children, so both loops go by index.
void Object::RefreshActive() {
  const bool active = _isActiveSelf && _parent->_isActive;
  if (active == _isActive) return;
  // Set before the children refresh, because they read it from their parent.
  _isActive = active;
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
  // The count is fixed beforehand: a component that a hook adds gets its OnEnable from Awaken and
  // would otherwise get it twice.
  for (std::size_t i = 0, end = _components.size(); i < end; ++i) {
    Component& component = *_components[i];
    if (!active) component.Suspend();
    Guarded(typeid(component), [&] { active ? component.OnEnable() : component.OnDisable(); });
  }
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->_owner = this;
  // The first visual attached is the one that Alpha, SetColor and Order use.
  if (!_visual) _visual = dynamic_cast<Visual*>(component.get());
  return *_components.emplace_back(std::move(component));
}

void Object::Awaken(Component& component) {
  component.Enrol();
  Guarded(typeid(component), [&] {
    // If OnCreate throws, OnEnable is skipped.
    component.OnCreate();
    if (_isActive) component.OnEnable();
  });
}

// What a hook adds is awakened as it is added, so the components are listed first.
void Object::AwakenTree() {
  for (const Handle<Component>& component : GetAll<Component>(Search::All)) component->_owner->Awaken(*component);
}

Object& Object::AddChild(std::string child_name, bool active) {
  Object& child = *_children.emplace_back(std::make_unique<Object>());
  child.name = std::move(child_name);
  child._parent = this;
  child._isActiveSelf = active;
  child._isActive = active && _isActive;
  return child;
}

Obj Object::CopyTree(Object& parent) const {
  // Listed before the copy is added, or cloning an object into itself would copy the copy too.
  const std::vector<Obj> children = Children();
  Object& copy = parent.AddChild(name, _isActiveSelf);
  copy.tag = tag;
  copy.position = position;
  copy.scale = scale;
  copy.angle = angle;
  copy.yaw = yaw;
  for (const auto& component : _components) {
    // A component whose type has no copy constructor is left out of the copy.
    if (component->_copy) copy.Attach(component->_copy(*component));
  }
  for (const Obj& child : children) child->CopyTree(copy);
  return &copy;
}

Obj NewObject(std::string name, Obj parent) {
  return &(parent ? *parent : World::Get().Root()).AddChild(std::move(name), true);
}

Obj Clone(Obj original, Obj parent) {
  const Obj copy = original->CopyTree(parent ? *parent : World::Get().Root());
  // Renamed before the hooks run, so they see the final name.
  copy->name += "(Clone)";
  copy->AwakenTree();
  return copy;
}

Obj FindObject(std::string_view name) { return FindFirst(&Object::name, name); }
Obj FindWithTag(std::string_view tag) { return FindFirst(&Object::tag, tag); }

std::vector<Obj> FindAllWithTag(std::string_view tag) {
  std::vector<Obj> found;
  WalkActive(World::Get().Root(), [&](Object& object) {
    if (object.tag == tag) found.emplace_back(&object);
    return false;
  });
  return found;
}

}  // namespace dalomi
