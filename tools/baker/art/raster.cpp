/*
 * Renders SVG fragments through librsvg and cairo and trims the result. RenderPicture takes the
 * given box or has FindExtent look for one, rasterises that view and crops it to the drawn pixels,
 * keeping track of where these lie in the art's units. FindExtent itself calls Rasterise on a
 * coarse scale, so a drawing without a box is rendered at least twice.
 */
#include "baker/art/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace dalomi::baker {
namespace {

constexpr int kProbePixels = 400;
constexpr int kProbeMargin = 2;
constexpr int kLargestSide = 16000;

[[noreturn]] void Fail(GError* error, const Source& source) {
  const std::string message = error ? error->message : "unknown fault";
  g_clear_error(&error);
  throw ContentError(source, "cannot be drawn: " + message);
}

// Widens the box outwards to whole pixels: at 2 pixels per unit, 0.3 to 1.3 becomes 0 to 1.5.
Box OnPixelGrid(const Box& box, double pixelsPerUnit) {
  const double left = std::floor(box.x * pixelsPerUnit), top = std::floor(box.y * pixelsPerUnit);
  return {left / pixelsPerUnit, top / pixelsPerUnit, (std::ceil(box.Right() * pixelsPerUnit) - left) / pixelsPerUnit,
          (std::ceil(box.Bottom() * pixelsPerUnit) - top) / pixelsPerUnit};
}

}  // namespace

Image Rasterise(const std::string& svg, const Box& view, int width, int height, const Source& source) {
  if (std::max(width, height) > kLargestSide) throw ContentError(source, "is too large to draw");
  const std::string document = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
      width, height, view.x, view.y, view.width, view.height, svg);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  if (!handle) Fail(error, source);

  Image image(width, height);
  // Cairo draws straight into `image.pixels`: ARGB32 is the same premultiplied layout, with four
  // bytes to a pixel and no padding between rows. The surface has to go before the image does, and
  // is destroyed before the check so that a failure frees it too.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  if (!drawn) Fail(error, source);
  return image;
}

// A coarse picture is measured, because librsvg's own measure takes no account of clips and masks.
Box FindExtent(const std::string& svg, const Source& source) {
  // At 6 units to a pixel the probe covers -1200 to 1200; at 24, -4800 to 4800.
  for (const double unit : {6.0, 24.0}) {
    const double reach = unit * kProbePixels / 2;
    const PixelRect drawn =
        Rasterise(svg, {-reach, -reach, 2 * reach, 2 * reach}, kProbePixels, kProbePixels, source).Drawn();
    if (drawn.width == 0) continue;
    // Touching the edge means that more may lie outside, so the wider probe is tried.
    if (std::min(drawn.x, drawn.y) == 0 || std::max(drawn.x + drawn.width, drawn.y + drawn.height) == kProbePixels) {
      if (unit > 6) throw ContentError(source, "reaches too far from its origin; give it a box");
      continue;
    }
    // For a unit of 6, 20 pixels from 190 on give -72 to 72.
    return {(drawn.x - kProbeMargin) * unit - reach, (drawn.y - kProbeMargin) * unit - reach,
            (drawn.width + 2 * kProbeMargin) * unit, (drawn.height + 2 * kProbeMargin) * unit};
  }
  return {-16, -16, 32, 32};
}

Picture RenderPicture(const std::string& svg, const std::optional<Box>& box, double pixelsPerUnit,
                      const Source& source) {
  const Box view = box ? *box : OnPixelGrid(FindExtent(svg, source), pixelsPerUnit);
  const auto pixels = [&](double units) { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); };
  const Image whole = Rasterise(svg, view, pixels(view.width), pixels(view.height), source);
  PixelRect drawn = whole.Drawn();
  // An empty drawing keeps one clear pixel, so that the picture has a size.
  if (drawn.width == 0) drawn = {whole.width / 2, whole.height / 2, 1, 1};
  // Worked out from the real pixel count, since rounding changes it: 10.3 units drawn as 10 pixels
  // make 1.03 each.
  const double across = view.width / whole.width, down = view.height / whole.height;
  const Box covered{view.x + drawn.x * across, view.y + drawn.y * down, drawn.width * across, drawn.height * down};
  return {whole.Crop(drawn), covered, box.value_or(covered)};
}

}  // namespace dalomi::baker
