#pragma once

#include <optional>

#include "baker/art/image.h"

namespace dalomi::baker {

// Places rectangles on one page, each as high up as it fits under those before it.
class Packer {
 public:
  Packer(int width, int height) : _height(height), _spans{{0, width, 0}} {}

  std::optional<PixelRect> Place(int width, int height);

 private:
  // Columns from `left` to `right` are taken down to `depth`.
  struct Span {
    int left, right, depth;
  };

  void Occupy(const PixelRect& rect);

  int _height;
  std::vector<Span> _spans;
};

}  // namespace dalomi::baker
