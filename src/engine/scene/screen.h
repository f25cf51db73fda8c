#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace dalomi {

// How the world lies in the window. The design space is always 720 high. By default it is stretched sideways to fill
// any window from 4:3 to 20:9; beyond those the picture keeps the nearest of the two shapes and gets bars.
struct Screen {
  Vec2 windowSize = kDesignSize;
  // When false, shapes stay true and more or less of the world shows on both sides of x = 640.
  bool isStretched = true;
  Color background = kBlack;

  // The pixels that are drawn on, from the window's top left.
  Rect Viewport() const;
  Rect VisibleWorld() const;
  Affine WorldToPixels() const;
};

// Sets a scene's `background` colour and whether it is `stretched`.
class Camera : public Component {
 public:
  void Configure(const Data& properties) override;
};

}  // namespace dalomi
