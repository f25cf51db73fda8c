/*
 * Fits the picture into the window and maps world points to pixels.
 */
#include "engine/scene/screen.h"

#include "engine/scene/world.h"

namespace dalomi {
namespace {

constexpr float kNarrowest = 4.0F / 3;
constexpr float kWidest = 20.0F / 9;

}  // namespace

Rect Screen::Viewport() const {
  // Too wide a window gets bars at the sides, too tall a one above and below: 1000 by 1000 gives
  // 1000 by 750, starting at y 125.
  const Vec2 size{std::min(windowSize.x, std::round(windowSize.y * kWidest)),
                  std::min(windowSize.y, std::round(windowSize.x / kNarrowest))};
  const Vec2 corner{std::floor((windowSize.x - size.x) / 2), std::floor((windowSize.y - size.y) / 2)};
  return {corner, corner + size};
}

Rect Screen::VisibleWorld() const {
  const Vec2 pixels = Viewport().Size();
  // The design height is always in view; unless stretched, the width follows the viewport's shape.
  return Rect::Around(kDesignCentre,
                      {isStretched ? kDesignSize.x : kDesignSize.y * pixels.x / pixels.y, kDesignSize.y});
}

Affine Screen::WorldToPixels() const {
  const Rect viewport = Viewport();
  // World y points up and pixel y down, hence the -1.
  const Vec2 scale = viewport.Size() / VisibleWorld().Size() * Vec2{1, -1};
  return Affine::From(viewport.Centre() - kDesignCentre * scale, 0, scale);
}

void Camera::Configure(const Data& properties) {
  properties.Read("background", World::Get().screen.background);
  properties.Read("stretched", World::Get().screen.isStretched);
}

}  // namespace dalomi
