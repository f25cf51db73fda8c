#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/platform/texture_cache.h"
#include "engine/scene/screen.h"

namespace dalomi {

// Draws the scene with SDL, batching neighbours that share a page. Masked sprites are drawn aside first, cut by the
// masks, and then laid on the picture in their place.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer) : _renderer(renderer), _cache(renderer) {}

  // With `must_be_exact` every page is waited for at its best size, so a picture never depends on timing.
  void Draw(const Object& root, const Screen& screen, bool must_be_exact);
  bool IsLoading() { return _cache.IsLoading(); }

 private:
  using Items = std::span<const DrawList::Item>;

  Items WithoutCovered(Items items, const Rect& view) const;
  float PixelsPerUnit() const { return std::abs(_toPixels.y.y); }
  SDL_Texture* TextureOf(const DrawList::Item& item);
  void DrawPlain(Items items, SDL_BlendMode blend);
  // Draws a run of masked items on a scratch picture of its own, and returns the area of the window it covers.
  std::optional<SDL_Rect> DrawAside(Items items, std::size_t scratch);
  void Flush();
  void BeginScratch(GpuTexture& scratch, const SDL_Rect& area);
  void Lay(const GpuTexture& scratch, const SDL_Rect& area, SDL_BlendMode blend);
  Rect PixelBounds(const DrawList::Item& item) const;

  SDL_Renderer* _renderer;
  TextureCache _cache;
  DrawList _list;
  Affine _toPixels;
  Rect _viewport;
  Vec2 _windowSize{0, 0};

  std::vector<SDL_Vertex> _batch;
  SDL_Texture* _batchTexture = nullptr;
  SDL_BlendMode _batchBlend = SDL_BLENDMODE_NONE;
  Rect _batchClip;

  // Where the picture drawn to lies in the window: a scratch picture covers only the area masked.
  Vec2 _targetCorner{0, 0};
  std::vector<GpuTexture> _maskedScratches;
  GpuTexture _maskScratch{nullptr, &SDL_DestroyTexture};
};

}  // namespace dalomi
