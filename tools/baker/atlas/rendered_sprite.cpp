/*
 * Draws a sprite to a WebP picture and a JSON description, which lie in the cache under the same
 * digest. `Render` expands the drawing to SVG and makes the recipe from that text and the sprite's
 * box, centring and border. Only if the description is missing does it draw, encode and describe
 * the picture. The result is filled from the JSON in either case, so fresh and cached sprites come
 * out the same.
 */
#include "baker/atlas/rendered_sprite.h"

#include <fmt/format.h>

#include <cmath>

#include "baker/art/expander.h"
#include "baker/art/raster.h"
#include "baker/atlas/hull.h"
#include "baker/atlas/webp.h"
#include "baker/language/json.h"

namespace dalomi::baker {
namespace {

// Raise this when the drawing or the description changes, or the cache goes on giving the old
// results.
constexpr int kVersion = 1;

double Rounded(double units) { return std::round(units * 1000) / 1000; }

// Pixels and boxes count y downwards, the description upwards from the pivot, so edges come as
// left, bottom, right, top. A centred box at 10, 20 that is 30 wide and 40 high has its pivot at
// 25, 40 and gives -15, -20, 15, 20.
Value Describe(const Picture& picture, const SpriteSource& source) {
  const Box& full = picture.bounds;
  const Point pivot = source.centred ? Point{full.x + full.width / 2, full.y + full.height / 2} : Point{};
  const auto edges = [&](const Box& box) {
    return MakeNumbers({Rounded(box.x - pivot.x), Rounded(pivot.y - box.Bottom()), Rounded(box.Right() - pivot.x),
                        Rounded(pivot.y - box.y)});
  };
  const Image& image = picture.image;
  const Box& covered = picture.covered;
  Value outline = MakeList();
  for (const Point corner : FindHull(image)) {
    // Scales a corner from pixels to units: pixel 30 of 60, over a covered width of 40, lies 20
    // units from the left edge.
    outline.items.push_back(MakeNumbers({Rounded(covered.x + corner.x * covered.width / image.width - pivot.x),
                                         Rounded(pivot.y - covered.y - corner.y * covered.height / image.height)}));
  }
  return MakeMap({{"size", MakeNumbers({1.0 * image.width, 1.0 * image.height})},
                  {"quad", edges(covered)},
                  {"bounds", edges(full)},
                  {"border", MakeNumbers(source.border.empty() ? std::vector<double>(4) : source.border)},
                  {"outline", outline},
                  {"opaque", Value::Bool(image.IsOpaque())}});
}

Picture Draw(const std::string& svg, const SpriteSource& source, const Source& where) {
  if (source.border.empty() || !source.box) return RenderPicture(svg, source.box, kPixelsPerUnit, where);
  // A border is measured from the edges of the box, so these are not trimmed away.
  const auto pixels = [](double units) { return static_cast<int>(std::ceil(units * kPixelsPerUnit)); };
  // Parts of a pixel are rounded up, so 10.5 units, or 15.75 pixels, take 16.
  return {Rasterise(svg, *source.box, pixels(source.box->width), pixels(source.box->height), where), *source.box,
          *source.box};
}

}  // namespace

RenderedSprite RenderedSprite::Render(const ArtLibrary& library, const Drawing& drawing, const Cache& cache) {
  RenderedSprite sprite{drawing.name, SpriteSource::Read(drawing), drawing.Where()};
  const SpriteSource& source = sprite.source;
  if (source.atlas.empty()) throw ContentError(sprite.where, "the sprite or its sheet needs 'atlas'");
  const std::string svg = Expander::Expand(library, drawing);
  const Box box = source.box.value_or(Box{});
  const std::string recipe = Digest(fmt::format("sprite {} {} {} {} {} {} [{}] {}", kVersion, box.x, box.y, box.width,
                                                box.height, source.centred, fmt::join(source.border, " "), svg));

  sprite.picture = cache.Locate(recipe, ".webp");
  sprite.shape = FromJson(ReadFile(cache.Fetch(recipe, ".json", [&](const Path& file) {
    const Picture picture = Draw(svg, source, sprite.where);
    // The picture is written before the description appears under its final name. `Fetch` looks
    // only for the description, so finding one means that its picture was written too.
    WriteIfChanged(sprite.picture, EncodeWebp(picture.image, Encoding::QuickExact));
    WriteIfChanged(file, ToJson(Describe(picture, source)));
  })));
  // The size moves to `width` and `height`, as it is not among the fields that the atlas lists.
  const Value size = *sprite.shape.Take("size");
  sprite.width = static_cast<int>(size.items[0].number);
  sprite.height = static_cast<int>(size.items[1].number);
  sprite.opaque = sprite.shape.Find("opaque")->IsTrue();
  return sprite;
}

}  // namespace dalomi::baker
