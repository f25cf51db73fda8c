#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace dalomi {

using Rgba = std::array<std::uint8_t, 4>;

// A premultiplied colour as the bytes of a pixel, and back.
inline Rgba ToBytes(Color premultiplied) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5F); };
  return {byte(premultiplied.r), byte(premultiplied.g), byte(premultiplied.b), byte(premultiplied.a)};
}

inline Color ToColor(const Rgba& pixel) {
  return {pixel[0] / 255.0F, pixel[1] / 255.0F, pixel[2] / 255.0F, pixel[3] / 255.0F};
}

// A picture in memory, row by row from the top, with premultiplied alpha.
struct Pixels {
  Pixels() = default;
  Pixels(int columns, int rows, Color fill = kClear);

  // The bytes of a PNG, JPEG or WebP file; nothing if they are not one.
  static std::optional<Pixels> Decode(std::span<const char> file);
  // An atlas page, whose file is premultiplied already. A WebP file is decoded straight to `scale` times its size.
  static std::optional<Pixels> DecodePremultiplied(std::span<const char> file, float scale = 1);
  void SavePng(const std::filesystem::path& file) const;

  Rgba& At(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
  Color ColorAt(int x, int y) const;
  void SetColor(int x, int y, Color premultiplied);
  // Filtered; (0, 0) is the top left corner and (1, 1) the bottom right.
  Color Sample(Vec2 uv) const;
  // The same for alpha alone.
  float SampleAlpha(Vec2 uv) const;
  Pixels Halved() const;
  // Draws `picture` over this one with its top left at (left, top).
  void Overlay(const Pixels& picture, int left, int top);

  int width = 0;
  int height = 0;
  std::vector<Rgba> data;
};

}  // namespace dalomi
