#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

class b2World;

namespace dalomi {

class PhysicsBody;

// Keeps a Box2D world in line with the scene's colliders, steps it, and reports contacts to the behaviours of both
// objects. The scene is the truth: an object that the game has moved takes its body along.
class Physics {
 public:
  static constexpr float kStep = 0.02F;

  Physics();
  ~Physics();
  void Enrol(Collider& collider);
  void Step();

 private:
  class ContactLog;
  struct Contact {
    Handle<Collider> a;
    Handle<Collider> b;
    bool Joins(const Contact& other) const { return (a == other.a && b == other.b) || (a == other.b && b == other.a); }
  };

  static void Report(Handle<Collider> own, Handle<Collider> other, bool is_new);

  std::unique_ptr<ContactLog> _log;
  std::unique_ptr<b2World> _world;
  std::vector<std::unique_ptr<PhysicsBody>> _bodies;
  std::vector<Contact> _touching;
};

}  // namespace dalomi
