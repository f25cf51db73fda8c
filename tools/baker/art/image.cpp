/*
 * Finds, tests and copies parts of an image through its row-by-row pixel array.
 */
#include "baker/art/image.h"

#include <algorithm>

namespace dalomi::baker {

PixelRect Image::Drawn() const {
  // `right` and `bottom` lie one past the last drawn pixel, so a `right` of 0 means that none was
  // found.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (Alpha(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

bool Image::IsOpaque() const {
  return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
}

Image Image::Crop(const PixelRect& rect) const {
  Image part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    // The rectangle must lie within the image; its bounds aren't checked here.
    std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(rect.y + y) * width + rect.x, rect.width, &part.At(0, y));
  }
  return part;
}

}  // namespace dalomi::baker
