#pragma once

#include "baker/atlas/rendered_sprite.h"

namespace dalomi::baker {

// One texture of an atlas.
struct Page {
  struct Item {
    const RenderedSprite* sprite;
    PixelRect rect;
  };

  int width = 0;
  int height = 0;
  std::vector<Item> items;

  // Puts sprites that belong together on as few and as small pages as it can.
  static std::vector<Page> Pack(std::vector<const RenderedSprite*> sprites);

  // The page as a WebP file in the cache.
  Path Encode(const Cache& cache) const;
};

}  // namespace dalomi::baker
