/*
 * Turns encoded picture files into rows of 8-bit RGBA, and samples, shrinks, overlays and saves
 * those rows. DecodePremultiplied tries libwebp first, since that path can scale while decoding,
 * and falls back to SDL_image; Decode uses SDL_image alone. SDL surfaces pass through PixelsOf,
 * which gives them one byte order and drops row padding. Decode then multiplies colour by alpha,
 * while DecodePremultiplied takes the colour as multiplied already and only limits it. Sampling
 * and overlaying rely on that premultiplied form.
 */
#include "engine/graphics/pixels.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <memory>
#include <mutex>

#include "engine/graphics/sdl_pixels.h"

namespace dalomi {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// WebPGetFeatures fails on bytes that are not WebP, so another format gives nothing here before
// any pixels are allocated, and DecodePremultiplied goes on to its other decoder.
std::optional<Pixels> DecodeWebp(std::span<const char> file, float scale) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(bytes, file.size(), &config.input) != VP8_STATUS_OK)
    return std::nullopt;
  const auto scaled = [scale](int side) {
    // A side never rounds down to nothing: 3 pixels at scale 0.1 give 0.3, which rounds to 0 and
    // becomes 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(side) * scale)));
  };
  Pixels pixels(scaled(config.input.width), scaled(config.input.height));
  config.options.use_scaling = scale != 1;
  config.options.scaled_width = pixels.width;
  config.options.scaled_height = pixels.height;
  config.output.colorspace = MODE_RGBA;
  // libwebp writes straight into the vector, so there is no buffer of its own to free. The stride
  // and the size below are in bytes, not pixels.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {pixels.data.front().data(), pixels.width * 4, pixels.data.size() * sizeof(Rgba)};
  if (WebPDecode(bytes, file.size(), &config) != VP8_STATUS_OK) return std::nullopt;
  return pixels;
}

}  // namespace

std::optional<Pixels> PixelsOf(SDL_Surface* surface) {
  // Ownership is taken before any check, so the surface is freed on every way out. A null surface
  // is allowed and gives nothing.
  Surface owned(surface, &SDL_FreeSurface);
  if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion finishes before reset frees the old surface, so its source is still alive. If
    // it fails, owned becomes null and the next check catches it.
    owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!owned || owned->w <= 0 || owned->h <= 0) return std::nullopt;
  Pixels pixels(owned->w, owned->h);
  for (int y = 0; y < pixels.height; ++y) {
    // Rows are copied one at a time because a surface's pitch may be longer than its pixels, while
    // Pixels has no gaps between rows.
    SDL_memcpy(&pixels.At(0, y), static_cast<const char*>(owned->pixels) + y * owned->pitch,
               pixels.width * sizeof(Rgba));
  }
  return pixels;
}

void Premultiply(Pixels& pixels) {
  for (Rgba& pixel : pixels.data) {
    // Adding 127 rounds to the nearest value: 200 under alpha 128 is 25727 / 255, so 100. Alpha
    // 255 leaves a channel as it was, and alpha 0 clears it.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

// The fill is a straight colour and is premultiplied here, whereas SetColor expects that to be
// done already. The cast comes before the product so that a large picture does not overflow int.
Pixels::Pixels(int columns, int rows, Color fill)
    : width(columns), height(rows), data(static_cast<std::size_t>(columns) * rows, ToBytes(fill.Premultiplied())) {}

static std::optional<Pixels> DecodeAsStored(std::span<const char> file) {
  static std::once_flag initialised;
  // Several threads may arrive here together; one runs IMG_Init and the others wait until it is
  // done.
  std::call_once(initialised, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
  if (file.empty()) return std::nullopt;
  // The stream reads the caller's bytes in place, so they need to last only for this call. The
  // final 1 makes SDL_image close the stream, on failure too, and a failed load reaches PixelsOf
  // as null.
  return PixelsOf(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
}

// Only the WebP path honours the scale. The fallback returns the picture at its full size, so take
// the size from the result rather than from the scale.
std::optional<Pixels> Pixels::DecodePremultiplied(std::span<const char> file, float scale) {
  auto pixels = DecodeWebp(file, scale);
  if (!pixels) pixels = DecodeAsStored(file);
  if (!pixels) return pixels;
  // Lossy pages leave faint colour in clear pixels, which would glow, and add up under a brush.
  for (Rgba& pixel : pixels->data) {
    // A premultiplied channel cannot exceed its alpha: 210 under alpha 200 becomes 200, and
    // everything under alpha 0 becomes 0.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel], pixel[3]);
  }
  return pixels;
}

std::optional<Pixels> Pixels::Decode(std::span<const char> file) {
  auto pixels = DecodeAsStored(file);
  if (pixels) Premultiply(*pixels);
  return pixels;
}

void Pixels::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels without copying them, so it must not outlive this call. The
  // const_cast is there because SDL takes a plain pointer; saving only reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(data.data()), width, height, 32, width * 4,
                                                           SDL_PIXELFORMAT_RGBA32),
                        &SDL_FreeSurface);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error("cannot write " + file.string());
}

Color Pixels::ColorAt(int x, int y) const {
  // Places outside the picture take the nearest edge pixel, which lets Sample ask for neighbours
  // beyond the border. The picture must have at least one pixel, or the clamp has no valid range.
  return ToColor(At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)));
}

void Pixels::SetColor(int x, int y, Color premultiplied) { At(x, y) = ToBytes(premultiplied); }

Color Pixels::Sample(Vec2 uv) const {
  // Taking off half a pixel measures from pixel centres. In a picture 4 wide, 0.5 gives 1.5, an
  // equal mix of columns 1 and 2; 0 gives -0.5, where columns -1 and 0 both clamp to the first.
  const Vec2 place = uv * Vec2(width, height) - 0.5F;
  const int x = static_cast<int>(std::floor(place.x));
  const int y = static_cast<int>(std::floor(place.y));
  const Vec2 t = place - Vec2(x, y);
  return Lerp(Lerp(ColorAt(x, y), ColorAt(x + 1, y), t.x), Lerp(ColorAt(x, y + 1), ColorAt(x + 1, y + 1), t.x), t.y);
}

float Pixels::SampleAlpha(Vec2 uv) const {
  const Vec2 place = uv * Vec2(width, height) - 0.5F;
  const int x = static_cast<int>(std::floor(place.x));
  const int y = static_cast<int>(std::floor(place.y));
  const Vec2 t = place - Vec2(x, y);
  const auto alpha = [&](int column, int row) {
    return At(std::clamp(column, 0, width - 1), std::clamp(row, 0, height - 1))[3] / 255.0F;
  };
  return Lerp(Lerp(alpha(x, y), alpha(x + 1, y), t.x), Lerp(alpha(x, y + 1), alpha(x + 1, y + 1), t.x), t.y);
}

Pixels Pixels::Halved() const {
  // Odd sides round up, so 5 columns become 3, and the last one averages column 4 with itself
  // because its right neighbour is clamped.
  Pixels half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Rgba* upper = &At(0, 2 * y);
    const Rgba* lower = &At(0, std::min(2 * y + 1, height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, width - 1);
      for (int c = 0; c < 4; ++c) {
        // Adding 2 rounds to the nearest value. Since colour is premultiplied, clear pixels add no
        // colour of their own to the average.
        half.At(x, y)[c] = (upper[left][c] + upper[right][c] + lower[left][c] + lower[right][c] + 2) / 4;
      }
    }
  }
  return half;
}

void Pixels::Overlay(const Pixels& picture, int left, int top) {
  // The loops cover only where the two pictures overlap, so left and top may be negative or lie
  // past the far edge.
  for (int y = std::max(top, 0); y < std::min(top + picture.height, height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + picture.width, width); ++x) {
      const Rgba& over = picture.At(x - left, y - top);
      // What lies below keeps the share that the upper alpha leaves free: 100 at alpha 128 over
      // 200 gives 100 + 200 * 127 / 255, which is 199.
      for (int c = 0; c < 4; ++c) At(x, y)[c] = std::min(255, over[c] + At(x, y)[c] * (255 - over[3]) / 255);
    }
  }
}

}  // namespace dalomi
