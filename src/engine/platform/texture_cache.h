#pragma once

#include <SDL.h>

#include <future>
#include <map>
#include <memory>

#include "engine/graphics/atlas.h"
#include "engine/graphics/texture.h"

namespace dalomi {

using GpuTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// The renderer's copies of atlas pages and textures. Held pages are decoded ahead on other threads and uploaded one a
// frame; a page that is neither held nor drawn is soon let go. A page drawn small gets a halved copy, to keep it
// smooth.
class TextureCache {
 public:
  struct Found {
    SDL_Texture* texture;
    // The size that the page's own pixel positions are fractions of.
    Vec2 extent;
  };

  explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

  // Waits for the page only if there is no copy of it at all, or if `must_be_exact`.
  Found Get(const std::shared_ptr<const Page>& page, int halvings, bool must_be_exact);
  SDL_Texture* Get(const TextureRef& texture);
  void EndFrame(bool prefetches);
  int DecodingCount() const;

 private:
  struct PageCopy {
    std::shared_ptr<const Page> page;
    std::future<Pixels> decoding;
    GpuTexture texture{nullptr, &SDL_DestroyTexture};
    Vec2 extent{0, 0};
    std::int64_t lastWanted = 0;
  };
  struct TextureCopy {
    std::weak_ptr<Texture> source;
    GpuTexture texture{nullptr, &SDL_DestroyTexture};
    Vec2 size{0, 0};
    std::uint64_t version = 0;
  };

  PageCopy& Want(const std::shared_ptr<const Page>& page, int halvings);
  void Upload(PageCopy& copy, int halvings);
  GpuTexture NewTexture(const Pixels& pixels);

  SDL_Renderer* _renderer;
  std::map<std::pair<const Page*, int>, PageCopy> _pages;
  std::map<const Texture*, TextureCopy> _textures;
};

}  // namespace dalomi
