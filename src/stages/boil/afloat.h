#pragma once

#include "engine/engine.h"

namespace dalomi {

inline constexpr Vec2 kPotCentre{819, 360};
inline constexpr float kPotRadius = 186;

// Holds its object within the pot. The pot's wall alone cannot: tweens and the spatula, which goes wherever the
// finger does, would press a piece through it.
class Afloat : public Behaviour {
 public:
  // How far from the middle of the pot the object's own middle may go.
  float range = kPotRadius;

 protected:
  void OnLateUpdate() override;
};

// Keeps all that `object` shows within `radius` of the middle of the pot.
void KeepInPot(Obj object, float radius = kPotRadius);
// Makes it a body of that shape, slowed by the liquid around it.
void MakeBuoyant(Obj object, Collider::Shape shape);
// Undoes both.
void TakeOutOfPot(Obj object);

}  // namespace dalomi
