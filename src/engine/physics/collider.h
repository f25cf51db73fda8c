#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace dalomi {

// Makes the colliders on its object a body that moves. Without one they are static, though they still follow the
// object wherever it is put. At least one of two colliders needs a body for them to meet.
class Rigidbody : public Component {
 public:
  enum class Type {
    Dynamic,
    // Goes only where it is put, and pushes dynamic bodies out of its way.
    Kinematic,
    Static,
  };

  // Reads `body` (dynamic, kinematic or static), `gravity`, `damping`, `fixed_rotation` and `continuous`.
  void Configure(const Data& properties) override;

  Type type = Type::Dynamic;
  // Times 9.81 units a second squared; negative falls upwards.
  float gravityScale = 1;
  float damping = 0;
  bool hasFixedRotation = false;
  // Whether it is also kept from passing through other moving bodies.
  bool isContinuous = false;
  // World units, and degrees, a second.
  Vec2 velocity{0, 0};
  float spin = 0;
};

// A shape in its object's own units, scaled and turned with it. An object may have several. Every field may be
// changed at any time.
class Collider : public Component {
 public:
  struct Shape {
    enum class Kind { Box, Circle, Polygon, Wall };

    static Shape Box(Vec2 size, Vec2 offset = {0, 0}) { return {Kind::Box, size, offset}; }
    static Shape Circle(float radius, Vec2 offset = {0, 0}) { return {Kind::Circle, Vec2(radius * 2), offset}; }
    // Convex, of at most eight points.
    static Shape Polygon(std::vector<Vec2> points) { return {Kind::Polygon, {0, 0}, {0, 0}, std::move(points)}; }
    // The outline of the object's sprite as it is now.
    static Shape OfSprite(Obj object);
    // Bars of `thickness` from each point to the next, such as the inside of a pot.
    static Shape Wall(std::vector<Vec2> points, float thickness) {
      return {Kind::Wall, Vec2(thickness), {0, 0}, std::move(points)};
    }
    bool operator==(const Shape&) const = default;

    Kind kind = Kind::Box;
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    std::vector<Vec2> points;
  };

  // Reads one of `box: [w, h]`, `circle: radius`, `polygon: [points]` and `wall: [points]` (with `thickness`), or takes
  // the sprite's outline; and `offset`, `trigger`, `group`, `friction` and `bounce`.
  void Configure(const Data& properties) override;

  Shape shape;
  bool enabled = true;
  bool isTrigger = false;
  // Colliders that share a group other than 0 never meet.
  int group = 0;
  float friction = 0.4F;
  float bounce = 0;

 private:
  void Enrol() override;
};

Handle<Collider> AddCollider(Obj object, Collider::Shape shape);

}  // namespace dalomi
