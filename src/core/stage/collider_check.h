#pragma once

#include "engine/engine.h"

namespace dalomi {

// Makes a piece of food answer to what it touches, by the other collider's tag: "pan" (a spatula) jolts it and sets
// Util's hit flag, "crash" stops its tweens, and "bowl" fades in its child 0 until the piece counts as settled, which
// changes its tag from "Untagged" to "none".
class ColliderCheck : public Behaviour {
 protected:
  void OnCollisionEnter(Handle<Collider> other) override;
  void OnCollisionStay(Handle<Collider> other) override;
  void OnTriggerEnter(Handle<Collider> other) override { OnCollisionEnter(other); }
  void OnTriggerStay(Handle<Collider> other) override { OnCollisionStay(other); }
};

}  // namespace dalomi
