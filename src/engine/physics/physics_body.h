/*
 * Ties one Box2D body to one object: the body is destroyed together with its PhysicsBody, and
 * copying is ruled out so that it is not destroyed twice. Colliders given to Add are queued as
 * unbuilt parts, each with its own list of fixtures.
 */
#pragma once

#include <box2d/box2d.h>

#include <deque>

#include "engine/physics/collider.h"

namespace dalomi {

inline constexpr float kUnitsPerMetre = 100;

// The Box2D body of one object with colliders.
class PhysicsBody {
 public:
  PhysicsBody(b2World& world, Obj object);
  PhysicsBody(const PhysicsBody&) = delete;
  // The world is reached through the body, so it must still exist here. Box2D frees the body's
  // fixtures along with it.
  ~PhysicsBody() { _body->GetWorld()->DestroyBody(_body); }

  static Handle<Collider> ColliderOf(b2Fixture& fixture);
  Obj Owner() const { return _object; }
  void Add(Handle<Collider> collider) { _parts.push_back({collider}); }
  void FollowScene();
  void MoveObject();

 private:
  // A collider, and what its fixtures were made from.
  struct Part {
    Handle<Collider> collider;
    bool isBuilt = false;
    bool isTrigger = false;
    int group = 0;
    Collider::Shape shape;
    std::vector<b2Fixture*> fixtures;
  };

  void FollowShapes();
  void FollowSettings();
  void Build(Part& part);
  void AddPolygon(Part& part, const std::vector<Vec2>& points);
  void AddFixture(Part& part, const b2Shape& shape);

  Obj _object;
  b2Body* _body;
  std::deque<Part> _parts;
  Vec2 _builtScale{0, 0};
  bool _isFree = false;
};

}  // namespace dalomi
