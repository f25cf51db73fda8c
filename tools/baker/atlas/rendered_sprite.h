#pragma once

#include "baker/art/image.h"
#include "baker/art/sprite_source.h"
#include "baker/common/cache.h"

namespace dalomi::baker {

inline constexpr double kPixelsPerUnit = 1.5;

// A sprite whose trimmed picture lies in the cache.
struct RenderedSprite {
  std::string name;
  SpriteSource source;
  Source where;
  Path picture;  // The same for sprites that are drawn alike.
  int width = 0;
  int height = 0;
  bool opaque = false;
  Value shape;  // `quad`, `bounds`, `border`, `outline` and `opaque`, as the atlas lists them.

  static RenderedSprite Render(const ArtLibrary& library, const Drawing& drawing, const Cache& cache);
};

}  // namespace dalomi::baker
