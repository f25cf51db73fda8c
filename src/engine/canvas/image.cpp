/*
 * Configures the canvas rectangles and draws sprites, plain colours, textures and materials into
 * them. Each Configure takes the content's own size first and then lets Graphic::Configure read
 * the properties, so a given size replaces it. Draw works in the object's own space and leaves
 * placing to the transform.
 */
#include "engine/canvas/image.h"

namespace dalomi {

void Graphic::Configure(const Data& properties) {
  Visual::Configure(properties);
  properties.Read("size", size);
  properties.Read("pivot", pivot);
  properties.Read("clips", clipsChildren);
  properties.Read("blocks_pointer", blocksPointer);
}

void Image::Configure(const Data& properties) {
  ReadSprite(properties, "sprite", sprite);
  SetNativeSize();
  Graphic::Configure(properties);
  properties.Read("solid", isSolid);
  // Goes through SetFill to be clamped: 1.4 becomes 1.
  SetFill(properties.Get("fill", _fill));
  properties.Read(
      "fill_from", fillFrom,
      {{"left", FillFrom::Left}, {"right", FillFrom::Right}, {"bottom", FillFrom::Bottom}, {"top", FillFrom::Top}});
}

void Image::SetNativeSize() {
  if (sprite) size = sprite->Size();
}

Rect Image::FilledPart(Rect whole) const {
  switch (fillFrom) {
    case FillFrom::Left:
      return {whole.min, whole.At({_fill, 1})};
    case FillFrom::Right:
      // A fill of 0.25 from the right starts at 0.75 of the width.
      return {whole.At({1 - _fill, 0}), whole.max};
    case FillFrom::Bottom:
      return {whole.min, whole.At({1, _fill})};
    case FillFrom::Top:
      return {whole.At({0, 1 - _fill}), whole.max};
  }
  return whole;
}

void Image::Draw(DrawList& list, const Affine& to_world) {
  const Rect area = LocalBounds();
  if (!sprite) {
    if (isSolid) list.AddRect(FilledPart(area), to_world, StyleIn(list));
    return;
  }
  // With borders, the filled rectangle itself is sliced; without them, the sprite's bounds are cut
  // below.
  if (sprite->border != Rect{}) return list.AddSliced(sprite, FilledPart(area), to_world, StyleIn(list));
  // Maps the sprite's bounds onto the area. A 100 by 100 sprite with its bounds from (-50, -50),
  // shown at 200 by 100 around the pivot, gets stretch (2, 1) and origin (0, 0).
  const Vec2 stretch = size / sprite->Size();
  list.AddSprite(sprite, to_world * Affine::From(area.min - sprite->bounds.min * stretch, 0, stretch), StyleIn(list),
                 FilledPart(sprite->bounds));
}

void RawImage::Configure(const Data& properties) {
  Sprite sprite;
  ReadSprite(properties, "sprite", sprite);
  texture = TextureOf(sprite);
  if (texture) size = texture->Size();
  Graphic::Configure(properties);
}

void RawImage::Draw(DrawList& list, const Affine& to_world) {
  list.AddTexture(material ? _view.Refresh(*material, list.mustBeExact) : texture, LocalBounds(), to_world,
                  StyleIn(list));
}

Obj NewImage(std::string name, Sprite sprite, Obj parent, Vec2 position) {
  const Obj object = NewObject(std::move(name), parent);
  object->position = position;
  const auto image = object->Add<Image>();
  image->sprite = std::move(sprite);
  image->SetNativeSize();
  return object;
}

}  // namespace dalomi
