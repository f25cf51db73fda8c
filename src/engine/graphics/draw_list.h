#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/graphics/texture.h"

namespace dalomi {

class Object;

enum class Masking { None, Inside, Outside, IsMask };

// One frame's worth of triangles in world space, in drawing order. It knows nothing of how they reach the screen.
class DrawList {
 public:
  struct Style {
    Color color = kWhite;
    int order = 0;
    Masking masking = Masking::None;
  };
  struct Vertex {
    Vec2 at;
    // In page pixels, or as a fraction of a texture.
    Vec2 uv;
    Color color;
  };
  // A run of triangles with a page, a texture or neither.
  struct Item {
    std::shared_ptr<const Page> page;
    TextureRef texture;
    // Page pixels to a world unit.
    float density = 0;
    bool isOpaque = false;
    int order = 0;
    Masking masking = Masking::None;
    std::optional<Rect> clip;
    int first = 0;
    int count = 0;
  };

  // Everything visible at and below `root`.
  void Collect(const Object& root);

  // `to_world` places the sprite's design units. Only what lies within `part` of them is drawn.
  void AddSprite(const Sprite& sprite, const Affine& to_world, const Style& style, std::optional<Rect> part = {});
  // Fills `area`, keeping the sprite's borders at their own size.
  void AddSliced(const Sprite& sprite, const Rect& area, const Affine& to_world, const Style& style);
  void AddTexture(const TextureRef& texture, const Rect& area, const Affine& to_world, const Style& style);
  void AddRect(const Rect& area, const Affine& to_world, const Style& style);
  void AddTriangles(std::span<const Vertex> vertices, int order);

  // The order that canvas graphics draw at, set by the nearest Canvas above them.
  int CanvasOrder() const { return _canvasOrder; }
  const std::vector<Item>& Items() const { return _items; }
  const std::vector<Item>& Masks() const { return _masks; }
  std::span<const Vertex> VerticesOf(const Item& item) const {
    return std::span(_vertices).subspan(item.first, item.count);
  }

  // Whether the picture must be complete, however long that takes.
  bool mustBeExact = true;

 private:
  void Visit(const Object& object, const Affine& to_world);
  Item& BeginItem(const Style& style, int vertex_count);
  Item& AddQuad(const Rect& area, const Rect& uv, const Affine& to_world, const Style& style);
  void AddSpritePart(const Sprite& sprite, Rect source, const Affine& to_world, const Style& style);

  std::vector<Vertex> _vertices;
  std::vector<Item> _items;
  std::vector<Item> _masks;
  std::optional<Rect> _clip;
  int _canvasOrder = 0;
};

}  // namespace dalomi
