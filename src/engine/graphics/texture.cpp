/*
 * Holds a picture that can be painted in memory and logs which areas changed, so that a reader can
 * catch up from an older version. A texture made from a sprite stays undecoded until its pixels
 * are needed: IsDecoded starts the work in the background, and GetPixels collects the result or
 * does the work at once. Painting goes through Touch, which clips the area, logs it and, by asking
 * for the whole size, makes sure the pixels exist first.
 */
#include "engine/graphics/texture.h"

#include <glm/common.hpp>

#include "engine/graphics/material.h"
#include "engine/platform/background.h"

namespace dalomi {
namespace {

constexpr std::size_t kChangesKept = 256;

Pixels CutOut(const SpriteData& sprite) {
  const Pixels page = sprite.page->decode(1);
  // Page pixels per design unit: a rect 50 wide for a quad 100 wide gives 0.5, so a design 120
  // wide is cut out 60 pixels wide.
  const Vec2 density = sprite.rect.Size() / sprite.quad.Size();
  const glm::ivec2 size(glm::round(sprite.Size() * density));
  // Design space points up while pixel rows run down, so the top margin is measured from the two
  // upper edges.
  const glm::ivec2 margin(
      glm::round(Vec2{sprite.quad.min.x - sprite.bounds.min.x, sprite.bounds.max.y - sprite.quad.max.y} * density));
  const glm::ivec2 corner(sprite.rect.min);
  // Rounding the size and the margin separately can push the part past the far edge, so it is
  // clipped here.
  const glm::ivec2 end = glm::min(size, margin + glm::ivec2(sprite.rect.Size()));
  Pixels pixels(size.x, size.y);
  for (int y = std::max(margin.y, 0); y < end.y; ++y) {
    for (int x = std::max(margin.x, 0); x < end.x; ++x) {
      pixels.At(x, y) = page.At(corner.x + x - margin.x, corner.y + y - margin.y);
    }
  }
  return pixels;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float squared = glm::dot(along, along);
  // A segment without length counts as its start point, which avoids dividing by zero and lets
  // DrawBand draw a dot.
  return Distance(point, from + along * (squared > 0 ? Clamp01(glm::dot(point - from, along) / squared) : 0));
}

}  // namespace

struct Texture::Decoding {
  std::future<Pixels> pixels;
};

bool Texture::IsDecoded() const {
  if (!_sprite) return true;
  // The job captures the sprite rather than this texture, so it does not touch the texture's
  // fields while it runs.
  if (!_decoding) _decoding = std::make_shared<Decoding>(InBackground([sprite = _sprite] { return CutOut(*sprite); }));
  return _decoding->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Pixels& Texture::GetPixels() const {
  // Emptying _sprite makes the decoding happen once. If a background job is still running, get
  // waits for it.
  if (const Sprite sprite = std::exchange(_sprite, nullptr)) {
    _pixels = _decoding ? std::exchange(_decoding, nullptr)->pixels.get() : CutOut(*sprite);
  }
  return _pixels;
}

Rect Texture::Touch(const Rect& area) {
  const Rect touched = Rect{glm::floor(area.min), glm::ceil(area.max)}.Overlap(Whole());
  ++_version;
  _changes.push_back(touched);
  if (_changes.size() > kChangesKept) _changes.pop_front();
  return touched;
}

Rect Texture::ChangedSince(std::uint64_t version) const {
  // Each version adds one entry, so a reader further behind than the log reaches gets everything.
  // So does one starting from 0 on a new texture, whose version is 1 with nothing logged.
  if (_version - version > _changes.size()) return Whole();
  Rect changed;
  for (auto change = _changes.end() - static_cast<int>(_version - version); change != _changes.end(); ++change) {
    changed = changed.Union(*change);
  }
  // The picture may have been replaced by a smaller one since an area was logged.
  return changed.Overlap(Whole());
}

void Texture::Replace(Pixels pixels) {
  // The sprite must go first, or Whole would decode it over the new pixels.
  _sprite = nullptr;
  _pixels = std::move(pixels);
  _size = Whole().Size();
  Touch(Whole());
}

void Texture::Clear(Color color) {
  // Touch comes first because it decodes a waiting sprite; until then the width and height are 0.
  Touch(Whole());
  _pixels = Pixels(_pixels.width, _pixels.height, color);
}

void Texture::CopyFrom(const Texture& source) {
  const Pixels& from = source.GetPixels();
  const Vec2 size = Whole().Size();
  Repaint(Whole(), [&](Vec2 at, Color) { return from.Sample(at / size); });
}

void Texture::Draw(const Texture& picture, const Rect& area, const Material& material) {
  const Material::Pass pass(material, &picture);
  Repaint(area, [&](Vec2 at, Color below) { return pass.Blend(pass.Shade((at - area.min) / area.Size()), below); });
}

void Texture::DrawBand(Vec2 from, Vec2 to, float radius, Color color, const Material& material) {
  const Material::Pass pass(material, nullptr);
  const Color ink = pass.Finish(color.Premultiplied());
  // The extra pixel makes room for the soft edge. With radius 4, the ink is full up to distance
  // 3.5, half at 4 and gone at 4.5.
  Repaint({glm::min(from, to) - radius - 1.0F, glm::max(from, to) + radius + 1.0F}, [&](Vec2 at, Color below) {
    return pass.Blend(ink * Clamp01(radius + 0.5F - DistanceToSegment(at, from, to)), below);
  });
}

}  // namespace dalomi
