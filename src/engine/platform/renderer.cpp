/*
 * Turns the scene into SDL draw calls in two passes. Draw collects the items, drops those under a
 * covering one and splits the rest into runs of equal masking; masked runs go to scratch textures
 * first, then the window is cleared and the runs are laid or drawn on it in list order. Vertices
 * gather in one shared batch, which is flushed when the texture, blend mode or clip changes.
 * Colours are premultiplied, and _targetCorner shifts vertices and clips while a scratch is the
 * target, so it must be zero again before the window is drawn to.
 */
#include "engine/platform/renderer.h"

#include <glm/common.hpp>

namespace dalomi {
namespace {

// Scratch pictures grow in steps of this many pixels.
constexpr int kScratchStep = 64;

SDL_BlendMode Blending(SDL_BlendFactor source, SDL_BlendFactor target) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

// With premultiplied colours the source is added as it is: half-transparent white is 0.5 in every
// channel, and over black gives 0.5.
SDL_BlendMode Over() { return Blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

SDL_Color ToSdl(Color color) {
  // The added half makes the truncating casts round to nearest: 0.5 becomes 127.5, then 128, while
  // 1 becomes 255.5 and still ends as 255.
  const Color c = color.Premultiplied() * 255 + Color{0.5F, 0.5F, 0.5F, 0.5F};
  return {static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), static_cast<Uint8>(c.a)};
}

SDL_Rect ToSdl(const Rect& rect) {
  // The hundredth absorbs rounding errors, which would otherwise take in another row or column: a
  // left edge at 9.995 gives 10 rather than 9, and a right edge at 20.004 gives 20 rather than 21.
  const glm::ivec2 min(glm::floor(rect.min + 0.01F));
  const glm::ivec2 max(glm::ceil(rect.max - 0.01F));
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void Renderer::Draw(const Object& root, const Screen& screen, bool must_be_exact) {
  _list.mustBeExact = must_be_exact;
  _toPixels = screen.WorldToPixels();
  _viewport = screen.Viewport();
  // Must follow the setting of _toPixels, from which PixelsPerUnit is read.
  _cache.SetScreenDensity(PixelsPerUnit());
  _list.Collect(root);
  // The exchange stands first so that _windowSize is updated even when there are no masks.
  // Scratches otherwise only grow, so this is where their memory is given back.
  if (std::exchange(_windowSize, screen.windowSize) != screen.windowSize || _list.Masks().empty()) {
    _maskedScratches.clear();
    _maskScratch.reset();
  }

  std::vector<Items> runs;
  for (Items rest = WithoutCovered(_list.Items(), _viewport); !rest.empty(); rest = rest.subspan(runs.back().size())) {
    const Masking masking = rest.front().masking;
    const auto end = std::ranges::find_if(rest, [=](const auto& item) { return item.masking != masking; });
    runs.emplace_back(rest.begin(), end);
  }
  // Masked runs are drawn aside first, so that laying them on the picture never waits for the picture itself. Once
  // they are done the driver is let catch up: left to hold the whole frame's work at once, it takes far more memory.
  const bool has_masks = !_list.Masks().empty();
  // Holds the window area of each run drawn aside. Scratches are numbered by those runs alone, so
  // the second loop must count them in the same order.
  std::vector<std::optional<SDL_Rect>> aside(runs.size());
  std::size_t scratches = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (has_masks && runs[i].front().masking != Masking::None && (aside[i] = DrawAside(runs[i], scratches)))
      ++scratches;
  }
  if (scratches > 0) {
    const SDL_Rect corner{0, 0, 1, 1};
    std::array<Uint8, 4> pixel{};
    SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), 4);
  }

  const SDL_Color background = ToSdl(screen.background);
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
  SDL_RenderClear(_renderer);
  for (std::size_t i = 0, scratch = 0; i < runs.size(); ++i) {
    // A masked run without an area has nothing in view and is skipped. With no masks at all,
    // Inside runs are skipped, as nothing lies inside a mask, and Outside runs are drawn directly.
    const Masking masking = runs[i].front().masking;
    if (aside[i]) {
      Lay(_maskedScratches[scratch++], *aside[i], Over());
    } else if (masking == Masking::None || (!has_masks && masking == Masking::Outside)) {
      DrawPlain(runs[i], Over());
    }
  }
  if (!must_be_exact) _cache.Prefetch();
  _cache.DropUnwanted();
}

// Nothing under an upright, opaque picture that fills the view can be seen.
Renderer::Items Renderer::WithoutCovered(Items items, const Rect& view) const {
  // Goes from the topmost item down, so the first hit drops the most. Item 0 is not tried, as
  // nothing lies under it.
  for (std::size_t i = items.size(); i-- > 1;) {
    const DrawList::Item& item = items[i];
    // A tilted picture fills less than its bounds, so the bounds are compared only when its first
    // edge is level.
    if (!item.isOpaque || item.clip || _list.VerticesOf(item)[0].at.y != _list.VerticesOf(item)[1].at.y) continue;
    if (Distance(PixelBounds(item).Overlap(view).Size(), view.Size()) < 0.5F) return items.subspan(i);
  }
  return items;
}

Rect Renderer::PixelBounds(const DrawList::Item& item) const {
  // Starts inside out, so that the first vertex replaces both corners.
  Rect bounds{Vec2(1e9F), Vec2(-1e9F)};
  for (const auto& vertex : _list.VerticesOf(item)) {
    bounds = {glm::min(bounds.min, _toPixels * vertex.at), glm::max(bounds.max, _toPixels * vertex.at)};
  }
  return bounds;
}

SDL_Texture* Renderer::TextureOf(const DrawList::Item& item) {
  if (!item.page) return item.texture ? _cache.Get(item.texture) : nullptr;
  // Page pixels to one screen pixel: a density of 200 shown at 100 pixels to a unit gives 2.
  const float span = item.density / PixelsPerUnit();
  const auto [texture, scale] = _cache.Get(item.page, _cache.ScaleFor(span), _list.mustBeExact);
  // A backdrop has a page to itself. Shown pixel for pixel it needs no filtering, which is most of what it costs.
  if (const Rect bounds = PixelBounds(item); Distance(bounds.Size(), _viewport.Size()) < 0.5F) {
    // A span of 1.5 with a copy at two thirds gives 1, a match. The second test makes sure that
    // the view scales x as it does y.
    const bool is_pixel_for_pixel =
        std::abs(span * scale - 1) < 0.01F && std::abs(_toPixels.x.x - PixelsPerUnit()) < 0.01F;
    SDL_SetTextureScaleMode(texture, is_pixel_for_pixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  return texture;
}

void Renderer::DrawPlain(Items items, SDL_BlendMode blend) {
  for (const DrawList::Item& item : items) {
    const Rect clip = item.clip ? (_toPixels * *item.clip).Overlap(_viewport) : _viewport;
    // Tested before TextureOf is called, so that an item out of sight does not cause its page to
    // be loaded.
    const Rect shown = PixelBounds(item).Overlap(clip);
    if (shown.IsEmpty()) continue;
    SDL_Texture* texture = TextureOf(item);
    const SDL_BlendMode own_blend = item.isOpaque ? SDL_BLENDMODE_NONE : blend;
    // Must come before the batch fields are overwritten, as Flush draws the gathered vertices with
    // the old values.
    if (texture != _batchTexture || own_blend != _batchBlend || clip != _batchClip) Flush();
    _batchTexture = texture;
    _batchBlend = own_blend;
    _batchClip = clip;
    for (const auto& vertex : _list.VerticesOf(item)) {
      const Vec2 at = _toPixels * vertex.at - _targetCorner;
      // Dividing by the page's full size gives a share that fits a copy at any scale: 512 on a
      // page 2048 wide is 0.25.
      const Vec2 uv = item.page ? vertex.uv / item.page->size : vertex.uv;
      _batch.push_back({{at.x, at.y}, ToSdl(vertex.color), {uv.x, uv.y}});
    }
  }
  Flush();
}

void Renderer::Flush() {
  if (_batch.empty()) return;
  const SDL_Rect clip = ToSdl({_batchClip.min - _targetCorner, _batchClip.max - _targetCorner});
  SDL_RenderSetClipRect(_renderer, _batchClip == Rect{{0, 0}, _windowSize} ? nullptr : &clip);
  // SDL takes the blend mode from the texture if there is one, and from the renderer if not.
  _batchTexture ? SDL_SetTextureBlendMode(_batchTexture, _batchBlend)
                : SDL_SetRenderDrawBlendMode(_renderer, _batchBlend);
  SDL_RenderGeometry(_renderer, _batchTexture, _batch.data(), static_cast<int>(_batch.size()), nullptr, 0);
  _batch.clear();
}

// A scratch picture grows to the largest area masked so far, and is drawn to as if that area were the window.
void Renderer::BeginScratch(GpuTexture& scratch, const SDL_Rect& area) {
  int width = 0;
  int height = 0;
  if (scratch) SDL_QueryTexture(scratch.get(), nullptr, nullptr, &width, &height);
  if (width < area.w || height < area.h) {
    // Rounds up to a whole step: 64 stays 64 and 65 becomes 128. Each side also keeps at least its
    // old length, so a 128 by 64 scratch asked for 70 by 100 becomes 128 by 128.
    const auto rounded = [](int side) { return (side + kScratchStep - 1) / kScratchStep * kScratchStep; };
    scratch.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                    rounded(std::max(width, area.w)), rounded(std::max(height, area.h))));
  }
  SDL_SetRenderTarget(_renderer, scratch.get());
  // Without blending the transparent fill replaces what the last use left; blended over it, it
  // would change nothing.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
  const SDL_Rect drawn{0, 0, area.w, area.h};
  SDL_RenderFillRect(_renderer, &drawn);
}

void Renderer::Lay(const GpuTexture& scratch, const SDL_Rect& area, SDL_BlendMode blend) {
  const SDL_Rect drawn{0, 0, area.w, area.h};
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetTextureBlendMode(scratch.get(), blend);
  SDL_RenderCopy(_renderer, scratch.get(), &drawn, &area);
}

std::optional<SDL_Rect> Renderer::DrawAside(Items items, std::size_t scratch) {
  const bool is_inside = items.front().masking == Masking::Inside;
  Rect bounds;
  for (const DrawList::Item& item : items) bounds = bounds.Union(PixelBounds(item).Overlap(_viewport));
  if (bounds.IsEmpty()) return std::nullopt;
  const SDL_Rect area = ToSdl(bounds);
  // Both scratches hold the area from their own top left corner, so the mask is laid at 0, 0 and
  // not at its place in the window.
  const SDL_Rect scratch_area{0, 0, area.w, area.h};
  while (_maskedScratches.size() <= scratch) _maskedScratches.emplace_back(nullptr, &SDL_DestroyTexture);

  _targetCorner = Vec2(area.x, area.y);
  BeginScratch(_maskScratch, area);
  DrawPlain(_list.Masks(), Over());
  BeginScratch(_maskedScratches[scratch], area);
  DrawPlain(items, Over());
  // The target is still the scratch with the items. Its channels are multiplied by the mask's
  // alpha, or by what that lacks to 1: at an alpha of 0.25, Inside keeps a quarter and Outside
  // three quarters.
  Lay(_maskScratch, scratch_area,
      Blending(SDL_BLENDFACTOR_ZERO, is_inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
  _targetCorner = Vec2(0, 0);
  return area;
}

}  // namespace dalomi
