#pragma once

#include "engine/scene/behaviour.h"

namespace dalomi {

// The package menu's surprise for a child who has pressed some fifty times: a dumpling bounces in, two cooks chase
// it, and all three run off again.
class HiddenAnimation : public Behaviour {
 public:
  // Activates its own object.
  void Play();

 private:
  void Bounce();
  Routine BackAction();

  Obj HIDDEN;
  Obj HIDDENACTOR;
  Obj HIDDENACTOR2;
};

}  // namespace dalomi
