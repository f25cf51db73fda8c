/*
 * Places a sprite in its object's units and hands it to the draw list, whole or sliced. Drawing
 * and bounds share the same steps, the flip first and then pixels to units, so the reported area
 * is mirrored along with the picture. The functions at the end build an object around a sprite,
 * and read or swap the sprite on either component that can show one.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/canvas/image.h"

namespace dalomi {
namespace {

const Affine kPixelsToUnits = Affine::Scaling(1 / kPixelsPerUnit);

// The object must have one of the two components; an Image is preferred if it has both.
Sprite& SpriteField(Obj object) {
  if (const auto image = object->Get<Image>()) return image->sprite;
  return object->Get<SpriteRenderer>()->sprite;
}

}  // namespace

void SpriteRenderer::Configure(const Data& properties) {
  Visual::Configure(properties);
  ReadSprite(properties, "sprite", sprite);
  properties.Read("mask", masking,
                  {{"none", Masking::None}, {"inside", Masking::Inside}, {"outside", Masking::Outside}});
  properties.Read("flip_x", flipX);
  properties.Read("flip_y", flipY);
  properties.Read("sliced_size", slicedSize);
}

Rect SpriteRenderer::Area() const {
  if (!slicedSize) return sprite->bounds;
  // The bounds are measured from the pivot, so scaling both corners keeps its share of each side:
  // -20 to 80, sliced to 2 units or 200 pixels, becomes -40 to 160.
  const Vec2 stretch = *slicedSize * kPixelsPerUnit / sprite->Size();
  return {sprite->bounds.min * stretch, sprite->bounds.max * stretch};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& to_world) {
  if (!sprite) return;
  const Affine placed = to_world * kPixelsToUnits * Flip();
  const DrawList::Style style{GetColor(), order, masking};
  slicedSize ? list.AddSliced(sprite, Area(), placed, style) : list.AddSprite(sprite, placed, style);
}

Rect SpriteRenderer::LocalBounds() const {
  return sprite ? kPixelsToUnits * Flip() * (slicedSize ? Area() : sprite->quad) : Rect{};
}

Obj NewSprite(std::string name, Sprite sprite, Obj parent, Vec2 position, int order) {
  const Obj object = NewObject(std::move(name), parent);
  object->position = position;
  // This cancels kPixelsToUnits, so one design pixel covers one unit of the parent.
  object->SetScale(kPixelsPerUnit);
  object->Add<SpriteRenderer>()->sprite = std::move(sprite);
  object->SetOrder(order);
  return object;
}

void SetSprite(Obj object, Sprite sprite) { SpriteField(object) = std::move(sprite); }
Sprite SpriteOf(Obj object) { return SpriteField(object); }

}  // namespace dalomi
