#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace dalomi {

using Vec2 = glm::vec2;

inline constexpr Vec2 kDesignSize{1280, 720};
inline constexpr Vec2 kDesignCentre{640, 360};
inline constexpr float kPixelsPerUnit = 100;
inline constexpr float kPi = 3.14159265358979F;

// A point given by its distance from the top edge of the screen.
constexpr Vec2 FromTop(float x, float below_top) { return {x, kDesignSize.y - below_top}; }
constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }

// Exactly `to` when `t` is 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static Color FromHsv(float hue, float saturation, float value);
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Clamped() const { return {Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a)}; }
  constexpr Color Premultiplied() const { return {r * a, g * a, b * a, a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5F, centre + size * 0.5F}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5F; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Overlap(const Rect& other) const;
  Rect Union(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Places one space within another: where its two axes point and where its origin lies.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  static Affine From(Vec2 position, float angle, Vec2 scale);
  static Affine Scaling(float scale) { return {{scale, 0}, {0, scale}}; }
  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 p) const { return Direction(p) + origin; }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), *this * inner.origin}; }
  // The upright rectangle around a placed one.
  Rect operator*(const Rect& rect) const;
  // The inner point that lands on `p`; the inner origin if this space is scaled to nothing.
  Vec2 Undo(Vec2 p) const;
};

}  // namespace dalomi
