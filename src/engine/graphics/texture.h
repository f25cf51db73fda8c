#pragma once

#include <deque>
#include <memory>

#include "engine/graphics/atlas.h"
#include "engine/graphics/pixels.h"

namespace dalomi {

class Material;

// A picture that the game can read and draw into: a render texture, a downloaded picture, a line of text. It lives in
// memory, so painting works the same without a window; the renderer uploads only what changed.
// Places within it are in pixels from its top left.
class Texture {
 public:
  explicit Texture(Pixels pixels) : _size(pixels.width, pixels.height), _pixels(std::move(pixels)) {}
  // A sprite as a texture whose size is the sprite's design size. Its pixels are decoded when they are first read.
  explicit Texture(Sprite sprite) : _size(sprite->Size()), _sprite(std::move(sprite)) {}

  Vec2 Size() const { return _size; }
  const Pixels& GetPixels() const;
  // Whether GetPixels would return at once. If not, decoding goes on in the background.
  bool IsDecoded() const;

  void Replace(Pixels pixels);
  void Clear(Color color);
  // Stretches `source` over the whole of this texture, replacing what is there.
  void CopyFrom(const Texture& source);
  // Draws `picture` into `area` through the material.
  void Draw(const Texture& picture, const Rect& area, const Material& material);
  // Draws a band with round ends through the material.
  void DrawBand(Vec2 from, Vec2 to, float radius, Color color, const Material& material);
  // Sets every pixel of `area` to `shade(its centre, what it was)`.
  template <class Shade>
  void Repaint(const Rect& area, Shade shade) {
    const Rect whole = Touch(area);
    for (int y = static_cast<int>(whole.min.y); y < whole.max.y; ++y) {
      for (int x = static_cast<int>(whole.min.x); x < whole.max.x; ++x) {
        _pixels.SetColor(x, y, shade(Vec2(x, y) + 0.5F, _pixels.ColorAt(x, y)));
      }
    }
  }

  // Sets every pixel of `area` to `shade(its place in the pixels' data, its centre as a share of the whole)`.
  template <class Shade>
  void RepaintTexels(const Rect& area, Shade shade) {
    const Rect whole = Touch(area);
    const Vec2 size(_pixels.width, _pixels.height);
    for (int y = static_cast<int>(whole.min.y); y < whole.max.y; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * _pixels.width;
      for (int x = static_cast<int>(whole.min.x); x < whole.max.x; ++x) {
        _pixels.data[row + x] = shade(row + x, (Vec2(x, y) + 0.5F) / size);
      }
    }
  }

  // Counts the changes; ChangedSince gives the area that they touched after an earlier count.
  std::uint64_t Version() const { return _version; }
  Rect ChangedSince(std::uint64_t version) const;

 private:
  Rect Whole() const { return {{0, 0}, Vec2(GetPixels().width, GetPixels().height)}; }
  Rect Touch(const Rect& area);

  Vec2 _size;
  mutable Sprite _sprite;
  struct Decoding;
  mutable std::shared_ptr<Decoding> _decoding;
  mutable Pixels _pixels;
  std::uint64_t _version = 1;
  std::deque<Rect> _changes;
};

using TextureRef = std::shared_ptr<Texture>;

inline TextureRef NewRenderTexture(int width, int height) { return std::make_shared<Texture>(Pixels(width, height)); }
inline TextureRef TextureOf(const Sprite& sprite) { return sprite ? std::make_shared<Texture>(sprite) : nullptr; }

}  // namespace dalomi
