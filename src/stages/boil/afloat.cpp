/*
 * Keeps floating pieces inside a circle around the pot's middle and gives them or takes away their
 * physics. The limit is applied in the late update, to wherever the object stands by then, so it
 * holds for moves by tweens and touches as well as by the body.
 */
#include "stages/boil/afloat.h"

#include "core/stage/collider_check.h"

namespace dalomi {
namespace {

constexpr float kLiquidDamping = 2;

// From the object's origin to the farthest corner of its sprites' outlines.
float Extent(Obj object) {
  float extent = 0;
  for (const auto renderer : object->GetAll<SpriteRenderer>()) {
    if (!renderer->sprite) continue;
    const Affine to_world = renderer->Owner()->ToWorld();
    for (const Vec2 corner : renderer->sprite->outline)
      extent = std::max(extent, Distance(to_world * (corner / kPixelsPerUnit), object->WorldPosition()));
  }
  return extent;
}

}  // namespace

void Afloat::OnLateUpdate() {
  const Vec2 offset = Owner()->WorldPosition() - kPotCentre;
  // Returning when the two are equal also keeps a zero offset away from normalize, even with a
  // range of 0.
  if (Length(offset) <= range) return;
  const Vec2 outwards = glm::normalize(offset);
  Owner()->SetWorldPosition(kPotCentre + outwards * range);
  // Only the outward part of the velocity is removed, so the piece can slide along the limit. With
  // outwards (1, 0), a velocity of (30, 10) becomes (0, 10), while (-30, 10) is unchanged.
  if (const auto body = Owner()->Get<Rigidbody>())
    body->velocity -= outwards * std::max(glm::dot(body->velocity, outwards), 0.0F);
}

void KeepInPot(Obj object, float radius) {
  // Few pieces point straight at the wall, and those may lean on it.
  constexpr float kShareKeptInside = 0.8F;
  // With a radius of 186 and an extent of 50 the range is 146. A piece too large for the pot gets
  // 0 and is held at its middle.
  object->Add<Afloat>()->range = std::max(radius - Extent(object) * kShareKeptInside, 0.0F);
}

void MakeBuoyant(Obj object, Collider::Shape shape) {
  const auto body = object->Add<Rigidbody>();
  body->gravityScale = 0;
  body->damping = kLiquidDamping;
  AddCollider(object, std::move(shape));
  object->Add<ColliderCheck>();
}

void TakeOutOfPot(Obj object) {
  // Running tweens end first, so none goes on moving the object once it has left the pot.
  Tween::Kill(object);
  Destroy(object->Get<Afloat>());
  Destroy(object->Get<ColliderCheck>());
  Destroy(object->Get<Collider>());
  Destroy(object->Get<Rigidbody>());
}

}  // namespace dalomi
