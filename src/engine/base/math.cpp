/*
 * Builds colours from hue, combines rectangles, and places points and rectangles through affine
 * spaces and back.
 */
#include "engine/base/math.h"

#include <glm/common.hpp>

namespace dalomi {

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [=](float offset) {
    // Hue runs from 0 to 1. At hue 0 the sectors are 5, 3 and 1, which gives red the full value
    // and the others value * (1 - saturation).
    const float sector = std::fmod(offset + hue * 6, 6.0F);
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

// Rectangles that don't meet give a result that IsEmpty reports as empty.
Rect Rect::Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

Rect Rect::Union(const Rect& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

Affine Affine::From(Vec2 position, float angle, Vec2 scale) {
  if (angle == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(angle));
  const float sin = std::sin(Radians(angle));
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::operator*(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // A 2 by 2 square turned by 45 degrees gets a box about 2.83 wide.
  return Rect::Around(*this * rect.Centre(), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Vec2 Affine::Undo(Vec2 p) const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (determinant == 0) return {0, 0};
  const Vec2 d = p - origin;
  return Vec2{d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y} / determinant;
}

}  // namespace dalomi
