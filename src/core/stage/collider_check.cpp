/*
 * Reacts to collisions and triggers alike by the other object's tag, moving the piece through
 * tweens or raising its picture's opacity a little with every step of contact.
 */
#include "core/stage/collider_check.h"

#include "core/app/util.h"

namespace dalomi {
namespace {

constexpr int kJoltDistance = 20;
constexpr int kJoltDegrees = 40;
constexpr float kSettledAlpha = 0.5F;
constexpr float kAlphaPerStep = 0.03F;

}  // namespace

void ColliderCheck::OnCollisionEnter(Handle<Collider> other) {
  const std::string& tag = other->Owner()->tag;
  if (tag == "crash") Tween::Kill(Owner());
  if (tag != "pan") return;
  Util::getInstance()._coliderChecked = true;
  const Vec2 jolt{Random::Int(-kJoltDistance, kJoltDistance), Random::Int(-kJoltDistance, kJoltDistance)};
  Tween::MoveWorld(Owner(), Owner()->WorldPosition() + jolt, 0.2s);
  Tween::ShakeRotation(Owner(), static_cast<float>(Random::Int(-kJoltDegrees, kJoltDegrees)), 0.2s, 7);
}

void ColliderCheck::OnCollisionStay(Handle<Collider> other) {
  const Obj piece = Owner();
  if (other->Owner()->tag != "bowl" || piece->tag != "Untagged" || piece->ChildCount() == 0) return;
  const Obj picture = piece->Child(0);
  // From 0, 17 steps of 0.03 bring the alpha to 0.51; the step after that changes the tag, which
  // makes the test above turn away later contacts.
  if (picture->Alpha() >= kSettledAlpha) {
    piece->tag = "none";
  } else {
    picture->SetColor({1, 1, 1, picture->Alpha() + kAlphaPerStep});
  }
}

}  // namespace dalomi
