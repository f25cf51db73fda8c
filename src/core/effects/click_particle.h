#pragma once

#include "engine/graphics/atlas.h"
#include "engine/scene/behaviour.h"

namespace dalomi {

// The ripple under a tap: a flip-book that removes itself with its last frame.
class ClickParticle : public Behaviour {
 public:
  // Reads `sprites`.
  void Configure(const Data& properties) override { sprite = LoadSprites(properties["sprites"]); }
  void setPosition(Vec2 position) { Owner()->position = position; }

  std::vector<Sprite> sprite;

 protected:
  void OnStart() override { StartRoutine(Flip()); }

 private:
  Routine Flip();
};

}  // namespace dalomi
