/*
 * Handles what a drop does on contact. Dirt above the washed alpha loses a little of it and its
 * food shakes, while dirt already washed is hidden with a particle. When rinsing noodles, the drop
 * only splashes, whatever it meets.
 */
#include "stages/prepare/water.h"

namespace dalomi {
namespace {

// From alpha 1 down to 0.25 takes about 188 contacts.
constexpr float kWashPerContact = 0.004F;

void Shake(Obj food) {
  if (food->name != kFoodAtRest) return;
  food->name = "1";
  // The last shake may still be turning it, and the next would take that for upright.
  Tween::Kill(food);
  food->angle = 0;
  Tween::ShakePosition(food, {3, 3}, 0.2s, 2).OnComplete([food] { food->name = kFoodAtRest; });
  Tween::ShakeRotation(food, 6, 0.3s, 3);
}

}  // namespace

// Drops share a collider group, so `other` is never a drop.
void Water::OnTriggerEnter(Handle<Collider> other) {
  if (IsRinsingNoodles()) return Splash();
  const Obj dirt = other->Owner();
  if (dirt->Alpha() <= kWashedAlpha) return CarryOff(dirt);
  dirt->SetAlpha(dirt->Alpha() - kWashPerContact);
  Shake(dirt->Parent());
  Splash();
}

void Water::CarryOff(Obj dirt) {
  _gamemanager->ShowRightParticle(dirt->WorldPosition(), false, false, 1, false);
  PlayEffect("eff_6_2");
  dirt->SetActive(false);
}

void Water::Splash() {
  IsRinsingNoodles() ? Tween::Fade(Owner(), 0.15F, 0.75s) : Tween::Fade(Owner(), 0.3F, 0.8s);
  Tween::PunchScale(Owner(), {10, 10}, 0.1s).OnComplete([this] { Scatter(); });
}

void Water::Scatter() {
  const Obj drop = Owner();
  // Ends the fall that the shower gave the drop, which would work against the moves below.
  Tween::Kill(drop);
  if (IsRinsingNoodles()) {
    const float sideways = Random::Real(-100, 100);
    Tween::MoveBy(drop, {sideways, Random::Real(-100, -75)}, 0.6s);
    Tween::RotateBy(drop, sideways / 2, 0.6s);
    Tween::Scale(drop, 20, 1s);
  } else {
    Tween::MoveBy(drop, {Random::Real(-10, 10), Random::Real(-50, -15)}, 0.2s);
    // Turns a slanted drop back towards upright: at 45 degrees by about -46.
    Tween::RotateBy(drop, -120 * std::sin(Radians(drop->angle) / 2), 0.2s);
    Tween::Scale(drop, 0.1F, 1s);
  }
}

}  // namespace dalomi
