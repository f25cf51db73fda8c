#include "engine/platform/texture_cache.h"

#include <malloc.h>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/background.h"

namespace dalomi {
namespace {

constexpr int kStepsKept = kStepsPerSecond;
constexpr int kMostDecodingAhead = 2;
constexpr float kScales[] = {1, 2.0F / 3, 1.0F / 3};
// A picture that swells for a moment is not worth a finer copy.
constexpr float kMostEnlargement = 1.4F;
// Screen pixels to a design unit.
constexpr float kMostForReducedPages = 1.1F;

bool IsReady(const std::future<Pixels>& future) {
  return future.valid() && future.wait_for(0s) == std::future_status::ready;
}

}  // namespace

// Left to itself the allocator keeps freed pictures in the heap of every thread that made one.
TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {
  mallopt(M_MMAP_THRESHOLD, 512 * 1024);
  mallopt(M_ARENA_MAX, 2);
}

void TextureCache::SetScreenDensity(float pixels_per_unit) {
  _usualScale = pixels_per_unit <= kMostForReducedPages ? kScales[1] : kScales[0];
}

float TextureCache::ScaleFor(float span) const {
  if (span * _usualScale * kMostEnlargement < 1) return kScales[0];
  return span * kScales[2] >= 1 ? kScales[2] : _usualScale;
}

GpuTexture TextureCache::NewTexture(const Pixels& pixels) {
  GpuTexture texture(
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
      &SDL_DestroyTexture);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data.data(), pixels.width * 4);
  return texture;
}

TextureCache::PageCopy& TextureCache::Want(const std::shared_ptr<const Page>& page, float scale) {
  PageCopy& copy = _pages[{page.get(), scale}];
  copy.lastWanted = Time::Frame();
  if (copy.page) return copy;
  copy.page = page;
  copy.decoding = InBackground([page, scale] { return page->decode(scale); });
  return copy;
}

void TextureCache::Upload(PageCopy& copy) {
  Pixels pixels(1, 1);
  Guarded(typeid(Page), [&] { pixels = copy.decoding.get(); });
  copy.texture = NewTexture(pixels);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Page>& page, float scale, bool must_be_exact) {
  PageCopy& wanted = Want(page, scale);
  for (const float other : kScales) {
    if (wanted.texture || must_be_exact) break;
    const auto found = _pages.find({page.get(), other});
    if (found == _pages.end() || !found->second.texture) continue;
    found->second.lastWanted = Time::Frame();
    return found->second.texture.get();
  }
  if (!wanted.texture) Upload(wanted);
  return wanted.texture.get();
}

SDL_Texture* TextureCache::Get(const TextureRef& texture) {
  TextureCopy& copy = _textures[texture.get()];
  const Pixels& pixels = texture->GetPixels();
  const Vec2 size(pixels.width, pixels.height);
  if (copy.source.expired() || copy.size != size) {
    copy = {texture, NewTexture(pixels), size, texture->Version()};
  } else if (const Rect area = texture->ChangedSince(std::exchange(copy.version, texture->Version()));
             !area.IsEmpty()) {
    const SDL_Rect rect{static_cast<int>(area.min.x), static_cast<int>(area.min.y), static_cast<int>(area.Size().x),
                        static_cast<int>(area.Size().y)};
    SDL_UpdateTexture(copy.texture.get(), &rect, &pixels.At(rect.x, rect.y), pixels.width * 4);
  }
  return copy.texture.get();
}

int TextureCache::DecodingCount() const {
  return static_cast<int>(std::ranges::count_if(_pages, [](const auto& entry) { return !entry.second.texture; }));
}

void TextureCache::Prefetch() {
  for (const auto& page : PageHold::AllHeld()) {
    if (_pages.contains({page.get(), _usualScale}) || DecodingCount() < kMostDecodingAhead) Want(page, _usualScale);
  }
  const auto decoded = std::ranges::find_if(_pages, [](const auto& entry) { return IsReady(entry.second.decoding); });
  if (decoded != _pages.end()) Upload(decoded->second);
}

void TextureCache::DropUnwanted() {
  std::erase_if(_pages, [](const auto& entry) {
    return entry.second.texture && std::abs(Time::Frame() - entry.second.lastWanted) > kStepsKept;
  });
  std::erase_if(_textures, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace dalomi
