#pragma once

#include "support/stage_play.h"

namespace dalomi {

// Plays to the stage and waits until it takes touches.
inline Player& Enter(DishRun& run, int stage) {
  run.PlayTo(stage);
  run.Child().Wait(3.1s);
  return run.Child();
}

inline float GaugeOnScreen() { return Player::Canvas()->Child("Gauge")->Get<Image>()->Fill(); }

inline bool IsSounding(std::string_view prefix) {
  return std::ranges::any_of(FindAllWithTag(kEffectSoundTag), [prefix](Obj s) { return s->name.starts_with(prefix); });
}

}  // namespace dalomi
