#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/object.h"

namespace dalomi {

// Shows a sprite at 100 pixels to a unit, so at its design size when its object's scale is 100.
class SpriteRenderer : public Visual {
 public:
  // Reads `sprite`, `mask` (none, inside or outside), `flip_x`, `flip_y` and `sliced_size`.
  void Configure(const Data& properties) override;
  void Draw(DrawList& list, const Affine& to_world) override;
  Rect LocalBounds() const override;

  Sprite sprite;
  Masking masking = Masking::None;
  bool flipX = false;
  bool flipY = false;
  // When set, the sprite is sliced to this size, in its object's units, keeping its pivot's share of each side.
  std::optional<Vec2> slicedSize;

 private:
  Affine Flip() const { return Affine::From({0, 0}, 0, {flipX ? -1 : 1, flipY ? -1 : 1}); }
  Rect Area() const;
};

// Draws nothing itself. Sprites marked Inside show only where an active mask's sprite is, those marked Outside only
// where none is.
class SpriteMask : public SpriteRenderer {
 public:
  SpriteMask() { masking = Masking::IsMask; }
};

// A new object that shows `sprite`, at scale 100.
Obj NewSprite(std::string name, Sprite sprite, Obj parent = nullptr, Vec2 position = {0, 0}, int order = 0);
// These two work on a sprite renderer or a canvas image.
void SetSprite(Obj object, Sprite sprite);
Sprite SpriteOf(Obj object);

}  // namespace dalomi
