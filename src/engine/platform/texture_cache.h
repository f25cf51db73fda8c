#pragma once

#include <SDL.h>

#include <future>
#include <map>
#include <memory>

#include "engine/graphics/atlas.h"
#include "engine/graphics/texture.h"

namespace dalomi {

using GpuTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// The renderer's copies of atlas pages and textures. A page is decoded no finer than it is shown, which keeps it smooth
// and, in a small window, small; a finer copy stands in for a coarser one rather than being kept beside it. Held pages
// are decoded ahead on another thread, one at a time, and uploaded a little each frame. A copy that is not drawn is
// soon let go, unless its page is held: then the copy at the window's scale stays, and the coarsest for a minute.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

  void SetScreenDensity(float pixels_per_unit);
  // The share of a page's own size that suits drawing it with `span` of its pixels to a pixel of the screen.
  float ScaleFor(float span) const;

  // A copy of a page and the share of the page's size that it has.
  struct Shown {
    SDL_Texture* texture;
    float scale;
  };
  // Waits for the page only if there is no copy of it at all, or if `must_be_exact`.
  Shown Get(const std::shared_ptr<const Page>& page, float scale, bool must_be_exact);
  SDL_Texture* Get(const TextureRef& texture);
  void Prefetch();
  void DropUnwanted();
  // Whether a page that is drawn or held has yet to be decoded.
  bool IsLoading();

 private:
  struct PageCopy {
    std::shared_ptr<const Page> page;
    float scale = 1;
    // Started only when no other page is being decoded, or when the page must be drawn at once.
    std::future<Pixels> decoding;
    GpuTexture texture{nullptr, &SDL_DestroyTexture};
    Pixels pixels;
    int rowsUploaded = 0;
    bool isWhole = false;
    std::int64_t lastDrawn = 0;

    bool IsStarted() const { return texture || decoding.valid(); }
  };
  struct TextureCopy {
    std::weak_ptr<Texture> source;
    GpuTexture texture{nullptr, &SDL_DestroyTexture};
    Vec2 size{0, 0};
    std::uint64_t version = 0;
  };

  PageCopy& Want(const std::shared_ptr<const Page>& page, float scale);
  void StartDecoding(PageCopy& copy);
  // The finest copy of `page` that is ready, at `at_least` its scale; null if there is none.
  PageCopy* FinestWhole(const Page* page, float at_least);
  void UploadSome(PageCopy& copy);
  GpuTexture NewTexture(const Pixels& pixels);

  SDL_Renderer* _renderer;
  float _usualScale = 1;
  std::future<void> _freeing;
  std::map<std::pair<const Page*, float>, PageCopy> _pages;
  std::map<const Texture*, TextureCopy> _textures;
};

}  // namespace dalomi
