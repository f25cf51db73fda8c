/*
 * Reads the settings of bodies and colliders, and enrols colliders with the world's physics.
 * Shapes and settings are plain values here; the physics turns them into Box2D fixtures when it
 * steps.
 */
#include "engine/physics/collider.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace dalomi {

void Rigidbody::Configure(const Data& properties) {
  properties.Read("body", type, {{"dynamic", Type::Dynamic}, {"kinematic", Type::Kinematic}, {"static", Type::Static}});
  properties.Read("gravity", gravityScale);
  properties.Read("damping", damping);
  properties.Read("fixed_rotation", hasFixedRotation);
  properties.Read("continuous", isContinuous);
}

Collider::Shape Collider::Shape::OfSprite(Obj object) {
  std::vector<Vec2> points;
  // Without a sprite the polygon has no points, and no fixture is built for it.
  if (const Sprite sprite = SpriteOf(object)) points = sprite->outline;
  for (Vec2& point : points) point /= kPixelsPerUnit;
  return Polygon(std::move(points));
}

void Collider::Configure(const Data& properties) {
  // The first key found decides the shape. With none of them the sprite's outline is used, so the
  // sprite must be on the object by now.
  if (const Data size = properties["box"]) {
    shape = Shape::Box(size.As<Vec2>());
  } else if (const Data radius = properties["circle"]) {
    shape = Shape::Circle(radius.As<float>());
  } else if (const Data corners = properties["polygon"]) {
    shape = Shape::Polygon(corners.As<std::vector<Vec2>>());
  } else if (const Data points = properties["wall"]) {
    shape = Shape::Wall(points.As<std::vector<Vec2>>(), properties["thickness"].As<float>());
  } else {
    shape = Shape::OfSprite(Owner());
  }
  // This has to follow the choice of shape, which replaces the whole Shape along with its offset.
  properties.Read("offset", shape.offset);
  properties.Read("trigger", isTrigger);
  properties.Read("group", group);
  properties.Read("friction", friction);
  properties.Read("bounce", bounce);
}

void Collider::Enrol() { World::Get().physics->Enrol(*this); }

Handle<Collider> AddCollider(Obj object, Collider::Shape shape) {
  const auto collider = object->Add<Collider>();
  // The shape can be set after the collider is added because fixtures are built from it during a
  // physics step.
  collider->shape = std::move(shape);
  return collider;
}

}  // namespace dalomi
