#pragma once

#include "baker/art/art_library.h"
#include "baker/art/geometry.h"

namespace dalomi::baker {

// What the tag of a <sprite>, and of its sheet, say about it.
struct SpriteSource {
  std::string atlas;
  std::vector<std::string> dishes;
  std::optional<Box> box;
  std::vector<double> border;
  bool centred = false;

  static SpriteSource Read(const Drawing& sprite);
};

}  // namespace dalomi::baker
