#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dalomi::baker {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Pixels as 0xAARRGGBB with premultiplied alpha, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  int Alpha(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }

  // The smallest rectangle outside which all is clear; empty if everything is.
  PixelRect Drawn() const;
  bool IsOpaque() const;
  Image Crop(const PixelRect& rect) const;
};

}  // namespace dalomi::baker
