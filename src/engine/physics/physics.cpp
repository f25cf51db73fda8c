/*
 * Steps the physics in a fixed order: bodies take their state from the scene, Box2D moves them,
 * the results go back to the objects, and only then are contacts reported. The listener merely
 * collects pairs while Box2D is running, as its world must not be changed at that time; game
 * callbacks run after the step. Comparing the pairs with those of the step before tells an enter
 * from a stay.
 */
#include "engine/physics/physics.h"

#include "engine/base/log.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/behaviour.h"

namespace dalomi {
namespace {

constexpr float kGravity = 9.81F;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;

}  // namespace

// The pairs of colliders that touched during a step, each once, however many fixtures they are made of.
class Physics::ContactLog : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    const Contact pair{PhysicsBody::ColliderOf(*contact->GetFixtureA()),
                       PhysicsBody::ColliderOf(*contact->GetFixtureB())};
    if (std::ranges::none_of(pairs, [&](const Contact& known) { return known.Joins(pair); })) pairs.push_back(pair);
  }

  std::vector<Contact> pairs;
};

Physics::Physics()
    : _log(std::make_unique<ContactLog>()), _world(std::make_unique<b2World>(b2Vec2(0, -kGravity / kUnitsPerMetre))) {
  _world->SetContactListener(_log.get());
}

// Members are destroyed in reverse order, so the Box2D world goes before the log that it points
// to.
Physics::~Physics() = default;

void Physics::Enrol(Collider& collider) {
  // Colliders on the same object share one body, which is created for the first of them.
  const auto known = std::ranges::find(_bodies, collider.Owner(), &PhysicsBody::Owner);
  (known != _bodies.end() ? *known : _bodies.emplace_back(std::make_unique<PhysicsBody>(*_world, collider.Owner())))
      ->Add(&collider);
}

void Physics::Step() {
  // Bodies whose object is gone must be dropped first, because FollowScene and MoveObject use the
  // object without checking it.
  std::erase_if(_bodies, [](const auto& body) { return !body->Owner(); });
  if (_bodies.empty()) return;
  for (const auto& body : _bodies) body->FollowScene();
  _world->Step(kStep, kVelocityIterations, kPositionIterations);
  for (const auto& body : _bodies) body->MoveObject();

  // Box2D calls BeginContact only when a touch starts, so touches that last are added here. One
  // that began and ended within the step is already in the log.
  for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) _log->BeginContact(contact);
  }
  // The inner exchange empties the log for the next step; the outer one stores the new pairs and
  // hands back the old ones for comparison.
  const std::vector<Contact> before = std::exchange(_touching, std::exchange(_log->pairs, {}));
  for (const Contact& pair : _touching) {
    const bool is_new = std::ranges::none_of(before, [&](const Contact& known) { return known.Joins(pair); });
    Report(pair.a, pair.b, is_new);
    Report(pair.b, pair.a, is_new);
  }
}

// An earlier callback of this step may have hidden either object.
void Physics::Report(Handle<Collider> own, Handle<Collider> other, bool is_new) {
  if (!own->IsActive() || !other->IsActive()) return;
  // One trigger is enough for both sides to get the trigger hooks instead of the collision ones.
  const auto hook = own->isTrigger || other->isTrigger
                        ? (is_new ? &Behaviour::OnTriggerEnter : &Behaviour::OnTriggerStay)
                        : (is_new ? &Behaviour::OnCollisionEnter : &Behaviour::OnCollisionStay);
  const auto& components = own->Owner()->Components();
  // A hook may add components and so move the list's storage; an index with the size read afresh
  // copes with that, where an iterator would not.
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(components[i].get())) {
      Guarded(typeid(*behaviour), [=] { (behaviour->*hook)(other); });
    }
  }
}

}  // namespace dalomi
