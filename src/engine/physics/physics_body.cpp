/*
 * Ties one object of the scene to one Box2D body. Before a step, FollowScene copies the object's
 * place, shapes and settings into the body; after it, MoveObject copies the motion back if the
 * body is dynamic by its settings. Each collider has a part that remembers what its fixtures were
 * built from, so they are rebuilt only when that changes. The scene uses units and degrees while
 * Box2D uses metres and radians, so values are converted on the way in and out.
 */
#include "engine/physics/physics_body.h"

namespace dalomi {
namespace {

constexpr float kRescaleTolerance = 0.02F;
// Box2D cannot take a polygon much smaller than this, in metres.
constexpr float kSmallestExtent = 0.03F;

b2Vec2 ToMetres(Vec2 v) { return {v.x / kUnitsPerMetre, v.y / kUnitsPerMetre}; }
Vec2 ToUnits(b2Vec2 v) { return Vec2{v.x, v.y} * kUnitsPerMetre; }

// The cross products add up to twice the signed area, whose sign depends on the winding, so
// corners may run either way round. A unit square sums to 2 and gives 1.
float Area(const std::vector<b2Vec2>& points) {
  float twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) twice += b2Cross(points[i], points[(i + 1) % points.size()]);
  return std::abs(twice) / 2;
}

}  // namespace

PhysicsBody::PhysicsBody(b2World& world, Obj object) : _object(object) {
  b2BodyDef definition;
  definition.allowSleep = false;
  _body = world.CreateBody(&definition);
}

// The pointer is the one that AddFixture stored, so every fixture of the body must be made there.
Handle<Collider> PhysicsBody::ColliderOf(b2Fixture& fixture) {
  return reinterpret_cast<const Part*>(fixture.GetUserData().pointer)->collider;
}

void PhysicsBody::FollowScene() {
  if (_body->IsEnabled() != _object->IsActive()) _body->SetEnabled(_object->IsActive());
  // An inactive object leaves its body disabled, and other changes wait until it is active again.
  if (!_object->IsActive()) return;
  const b2Vec2 position = ToMetres(_object->WorldPosition());
  const float angle = Radians(_object->WorldAngle());
  // Converting to units and back loses a little precision, so tiny differences do not count as a
  // move by the game. The distance is squared: 1e-9 stands for about 0.00003 metres.
  if (b2DistanceSquared(position, _body->GetPosition()) > 1e-9F || std::abs(angle - _body->GetAngle()) > 1e-4F) {
    _body->SetTransform(position, angle);
  }
  // Shapes come before settings, because FollowSettings looks at which parts are built and which
  // are triggers.
  FollowShapes();
  FollowSettings();
}

void PhysicsBody::FollowShapes() {
  const Vec2 scale = _object->WorldScale();
  // The scale is compared with the one last built, not with that of the last step, so slow growth
  // adds up until it passes 2% and triggers a rebuild.
  const bool is_rescaled = Distance(scale, _builtScale) > kRescaleTolerance * Length(_builtScale);
  if (is_rescaled) _builtScale = scale;
  for (Part& part : _parts) {
    // The collider may be gone by now; its part then only loses its fixtures.
    const Collider* collider = part.collider.Peek();
    const bool is_wanted = collider && collider->enabled;
    if (part.isBuilt && (!is_wanted || is_rescaled || collider->isTrigger != part.isTrigger ||
                         collider->group != part.group || collider->shape != part.shape)) {
      for (b2Fixture* fixture : std::exchange(part.fixtures, {})) _body->DestroyFixture(fixture);
      part.isBuilt = false;
    }
    if (is_wanted && !part.isBuilt) Build(part);
  }
}

// Box2D reports a contact only if one of its bodies is dynamic, so a placed body of triggers alone is made a dynamic
// one that nothing moves.
void PhysicsBody::FollowSettings() {
  const Rigidbody* settings = _object->Get<Rigidbody>().Peek();
  const auto type = settings ? settings->type : Rigidbody::Type::Static;
  const bool is_all_triggers =
      std::ranges::all_of(_parts, [](const Part& part) { return !part.isBuilt || part.isTrigger; });
  // This follows the type asked for, not the one given to Box2D, so a body made dynamic only for
  // its triggers never moves its object.
  _isFree = type == Rigidbody::Type::Dynamic;
  _body->SetType(type == Rigidbody::Type::Static ? b2_staticBody
                 : _isFree || is_all_triggers    ? b2_dynamicBody
                                                 : b2_kinematicBody);
  _body->SetGravityScale(_isFree ? settings->gravityScale : 0);
  // The velocity is handed over on each step, so a change by the game takes effect; MoveObject
  // then stores what Box2D made of it.
  _body->SetLinearVelocity(_isFree ? ToMetres(settings->velocity) : b2Vec2_zero);
  _body->SetAngularVelocity(_isFree ? Radians(settings->spin) : 0);
  if (!_isFree) return;
  _body->SetLinearDamping(settings->damping);
  _body->SetAngularDamping(settings->damping + 0.05F);
  _body->SetFixedRotation(settings->hasFixedRotation);
  _body->SetBullet(settings->isContinuous);
}

void PhysicsBody::MoveObject() {
  if (!_isFree || !_object->IsActive()) return;
  // The Rigidbody exists here, because _isFree is set only after finding one before the step.
  const auto settings = _object->Get<Rigidbody>();
  settings->velocity = ToUnits(_body->GetLinearVelocity());
  settings->spin = Degrees(_body->GetAngularVelocity());
  _object->SetWorldPosition(ToUnits(_body->GetPosition()));
  _object->SetWorldAngle(Degrees(_body->GetAngle()));
}

void PhysicsBody::Build(Part& part) {
  using Kind = Collider::Shape::Kind;
  part.isBuilt = true;
  part.isTrigger = part.collider->isTrigger;
  part.group = part.collider->group;
  // The copy is what FollowShapes compares against later, and AddPolygon reads its offset, so it
  // must be stored before any fixture is made.
  const Collider::Shape& shape = part.shape = part.collider->shape;
  const Vec2 half = shape.size / 2.0F;
  switch (shape.kind) {
    case Kind::Box:
      return AddPolygon(part, {-half, {half.x, -half.y}, half, {-half.x, half.y}});
    case Kind::Polygon:
      return AddPolygon(part, shape.points);
    case Kind::Circle: {
      b2CircleShape circle;
      circle.m_p = ToMetres(shape.offset * _builtScale);
      // Box2D has no ellipses, so the larger side of the scale wins: radius 0.5 at scale (100, 50)
      // gives 50 units. The absolute value allows for mirrored objects.
      circle.m_radius = half.x * std::max(std::abs(_builtScale.x), std::abs(_builtScale.y)) / kUnitsPerMetre;
      // A circle too small gets no fixture, yet the part stays marked as built, so it is not tried
      // again until something changes.
      if (circle.m_radius >= kSmallestExtent / 2) AddFixture(part, circle);
      return;
    }
    case Kind::Wall:
      for (std::size_t i = 1; i < shape.points.size(); ++i) {
        const Vec2 from = shape.points[i - 1];
        const Vec2 to = shape.points[i];
        // Equal points have no direction, and normalising a zero vector would give corners that
        // are not numbers.
        if (from == to) continue;
        // Each bar reaches half the thickness past both ends, so neighbours overlap at a corner.
        // From (0, 0) to (10, 0) with thickness 2, it covers -1 to 11 across and -1 to 1 up.
        const Vec2 along = glm::normalize(to - from) * half.x;
        const Vec2 side{-along.y, along.x};
        AddPolygon(part, {from - along - side, to + along - side, to + along + side, from - along + side});
      }
      return;
  }
}

void PhysicsBody::AddPolygon(Part& part, const std::vector<Vec2>& points) {
  std::vector<b2Vec2> corners;
  float reach = 0;
  for (const Vec2 point : points) {
    corners.push_back(ToMetres((point + part.shape.offset) * _builtScale));
    reach = std::max(reach, b2Distance(corners.front(), corners.back()));
  }
  // Drops shapes with too few corners, tiny ones, and slivers with little area for their reach: at
  // a reach of 1 metre the area must be at least 0.015 square metres.
  if (corners.size() < 3 || reach < kSmallestExtent || Area(corners) < reach * kSmallestExtent / 2) return;
  b2PolygonShape polygon;
  // Corners beyond the number that Box2D takes are ignored.
  polygon.Set(corners.data(), std::min<int>(static_cast<int>(corners.size()), b2_maxPolygonVertices));
  AddFixture(part, polygon);
}

void PhysicsBody::AddFixture(Part& part, const b2Shape& shape) {
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.density = 1;
  definition.friction = part.collider->friction;
  definition.restitution = part.collider->bounce;
  definition.isSensor = part.isTrigger;
  // In Box2D, fixtures with the same negative group never collide, and 0 leaves the usual filter
  // in force. The sign of the collider's group makes no difference, so 3 and -3 are one group.
  definition.filter.groupIndex = static_cast<int16>(-std::abs(part.group));
  // The fixture keeps the part's address, so a part must not move in memory while it has fixtures.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&part);
  part.fixtures.push_back(_body->CreateFixture(&definition));
}

}  // namespace dalomi
