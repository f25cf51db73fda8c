#include "engine/graphics/draw_list.h"

#include "engine/canvas/graphic.h"
#include "engine/scene/object.h"

namespace dalomi {

void DrawList::Collect(const Object& root) {
  _vertices.clear();
  _items.clear();
  _masks.clear();
  _canvasOrder = Canvas::kDefaultOrder;
  Visit(root, root.ToWorld());
  std::ranges::stable_sort(_items, {}, &Item::order);
}

void DrawList::Visit(const Object& object, const Affine& to_world) {
  const std::optional<Rect> outer_clip = _clip;
  const int outer_order = _canvasOrder;
  for (const auto& component : object.Components()) {
    if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) _canvasOrder = canvas->order;
  }
  for (const auto& component : object.Components()) {
    auto* visual = dynamic_cast<Visual*>(component.get());
    if (visual && visual->visible && visual->Alpha() > 0) visual->Draw(*this, to_world);
    if (const auto* graphic = dynamic_cast<const Graphic*>(visual); graphic && graphic->clipsChildren) {
      const Rect area = to_world * graphic->LocalBounds();
      _clip = _clip ? _clip->Overlap(area) : area;
    }
  }
  for (const auto& child : object.ChildNodes()) {
    if (child->IsActiveSelf()) Visit(*child, to_world * child->ToParent());
  }
  _clip = outer_clip;
  _canvasOrder = outer_order;
}

DrawList::Item& DrawList::BeginItem(const Style& style, int vertex_count) {
  return (style.masking == Masking::IsMask ? _masks : _items)
      .emplace_back(Item{.order = style.order,
                         .masking = style.masking,
                         .clip = _clip,
                         .first = static_cast<int>(_vertices.size()),
                         .count = vertex_count});
}

DrawList::Item& DrawList::AddQuad(const Rect& area, const Rect& uv, const Affine& to_world, const Style& style) {
  Item& item = BeginItem(style, 6);
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    _vertices.push_back({to_world * area.At(corner), uv.At({corner.x, 1 - corner.y}), style.color});
  }
  return item;
}

void DrawList::AddSpritePart(const Sprite& sprite, Rect source, const Affine& to_world, const Style& style) {
  source = source.Overlap(sprite->quad);
  if (source.IsEmpty()) return;
  const Vec2 density = sprite->rect.Size() / sprite->quad.Size();
  const Vec2 corner =
      sprite->rect.min + Vec2{source.min.x - sprite->quad.min.x, sprite->quad.max.y - source.max.y} * density;
  Item& item = AddQuad(source, {corner, corner + source.Size() * density}, to_world, style);
  item.page = sprite->page;
  item.density = density.x / std::max({Length(to_world.x), Length(to_world.y), 1e-3F});
  item.isOpaque = sprite->isOpaque && style.color.a == 1 && style.masking == Masking::None;
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& to_world, const Style& style, std::optional<Rect> part) {
  if (sprite) AddSpritePart(sprite, part.value_or(sprite->quad), to_world, style);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, const Affine& to_world, const Style& style) {
  if (!sprite) return;
  const Rect& bounds = sprite->bounds;
  const Rect& border = sprite->border;
  // Borders that do not fit shrink together.
  const Vec2 both = border.min + border.max + 1e-3F;
  const float fit = std::min({1.0F, area.Size().x / both.x, area.Size().y / both.y});
  const Vec2 from[] = {bounds.min, bounds.min + border.min, bounds.max - border.max, bounds.max};
  const Vec2 to[] = {area.min, area.min + border.min * fit, area.max - border.max * fit, area.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect source{{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}};
      const Rect target{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
      if (source.IsEmpty() || target.IsEmpty()) continue;
      const Vec2 stretch = target.Size() / source.Size();
      AddSpritePart(sprite, source, to_world * Affine::From(target.min - source.min * stretch, 0, stretch), style);
    }
  }
}

void DrawList::AddTexture(const TextureRef& texture, const Rect& area, const Affine& to_world, const Style& style) {
  if (texture) AddQuad(area, {{0, 0}, {1, 1}}, to_world, style).texture = texture;
}

void DrawList::AddRect(const Rect& area, const Affine& to_world, const Style& style) {
  AddQuad(area, {}, to_world, style);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, int order) {
  if (vertices.empty()) return;
  BeginItem({.order = order}, static_cast<int>(vertices.size()));
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

}  // namespace dalomi
