#pragma once

#include "engine/canvas/graphic.h"
#include "engine/graphics/material.h"

namespace dalomi {

// A sprite stretched over a canvas rectangle, sliced if it has borders. Without a sprite it draws nothing, unless it
// is `solid`, a plain rectangle of its colour.
class Image : public Graphic {
 public:
  enum class FillFrom { Left, Right, Bottom, Top };

  // Reads `sprite`, `solid`, `fill` and `fill_from`. Without `size` it takes the sprite's.
  void Configure(const Data& properties) override;
  void Draw(DrawList& list, const Affine& to_world) override;

  void SetNativeSize();
  // How much of it shows, from 0 to 1.
  float Fill() const { return _fill; }
  void SetFill(float fill) { _fill = Clamp01(fill); }

  Sprite sprite;
  FillFrom fillFrom = FillFrom::Left;
  bool isSolid = false;

 private:
  Rect FilledPart(Rect whole) const;

  float _fill = 1;
};

// A texture, or a material, stretched over a canvas rectangle.
class RawImage : public Graphic {
 public:
  // Reads `sprite`, as its texture.
  void Configure(const Data& properties) override;
  void Draw(DrawList& list, const Affine& to_world) override;

  TextureRef texture;
  // When set, it is shown in place of the texture.
  MaterialRef material;

 private:
  MaterialView _view;
};

// A new object that shows `sprite` at its own size.
Obj NewImage(std::string name, Sprite sprite, Obj parent = nullptr, Vec2 position = {0, 0});

}  // namespace dalomi
