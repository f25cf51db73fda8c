#pragma once

#include <optional>

#include "engine/graphics/draw_list.h"
#include "engine/scene/object.h"

namespace dalomi {

// Gives the graphics below it their place among the sprites. Among themselves they draw in the order of the tree.
class Canvas : public Component {
 public:
  static constexpr int kDefaultOrder = 5000;

  void Configure(const Data& properties) override { properties.Read("order", order); }

  int order = kDefaultOrder;
};

// A rectangle on a canvas, one design unit to a unit of its object. Its own `order` is added to its canvas's.
class Graphic : public Visual {
 public:
  // Reads `size`, `pivot`, `blocks_pointer` and `clips`.
  void Configure(const Data& properties) override;
  Rect LocalBounds() const override { return {-size * pivot, size * (1.0F - pivot)}; }

  Vec2 size{100, 100};
  // Where the object's origin lies in the rectangle, from (0, 0) at the bottom left to (1, 1).
  Vec2 pivot{0.5F, 0.5F};
  // Whether it counts as a widget under the pointer. Unless set, it does if it is, or is part of, a PointerHandler.
  std::optional<bool> blocksPointer;
  bool clipsChildren = false;

 protected:
  DrawList::Style StyleIn(const DrawList& list) const { return {GetColor(), list.CanvasOrder() + order}; }
};

}  // namespace dalomi
