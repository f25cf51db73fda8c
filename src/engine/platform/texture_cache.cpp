#include "engine/platform/texture_cache.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/background.h"

namespace dalomi {
namespace {

constexpr int kStepsKept = kStepsPerSecond;
constexpr int kMostDecodingAhead = 2;
constexpr int kMostHalvings = 2;

bool IsReady(const std::future<Pixels>& future) {
  return future.valid() && future.wait_for(0s) == std::future_status::ready;
}

}  // namespace

GpuTexture TextureCache::NewTexture(const Pixels& pixels) {
  GpuTexture texture(
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
      &SDL_DestroyTexture);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data.data(), pixels.width * 4);
  return texture;
}

TextureCache::PageCopy& TextureCache::Want(const std::shared_ptr<const Page>& page, int halvings) {
  PageCopy& copy = _pages[{page.get(), halvings}];
  copy.lastWanted = Time::Frame();
  if (copy.page) return copy;
  copy.page = page;
  copy.decoding = InBackground([page, halvings] {
    Pixels pixels = page->decode();
    for (int i = 0; i < halvings; ++i) pixels = pixels.Halved();
    return pixels;
  });
  return copy;
}

void TextureCache::Upload(PageCopy& copy, int halvings) {
  Pixels pixels(1, 1);
  Guarded(typeid(Page), [&] { pixels = copy.decoding.get(); });
  copy.texture = NewTexture(pixels);
  copy.extent = Vec2(pixels.width << halvings, pixels.height << halvings);
}

TextureCache::Found TextureCache::Get(const std::shared_ptr<const Page>& page, int halvings, bool must_be_exact) {
  halvings = std::min(halvings, kMostHalvings);
  PageCopy& wanted = Want(page, halvings);
  for (int other = 0; other <= kMostHalvings && !wanted.texture && !must_be_exact; ++other) {
    const auto found = _pages.find({page.get(), other});
    if (found == _pages.end() || !found->second.texture) continue;
    found->second.lastWanted = Time::Frame();
    return {found->second.texture.get(), found->second.extent};
  }
  if (!wanted.texture) Upload(wanted, halvings);
  return {wanted.texture.get(), wanted.extent};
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

void TextureCache::EndFrame(bool prefetches) {
  for (const auto& page : PageHold::AllHeld()) {
    if (_pages.contains({page.get(), 0}) || (prefetches && DecodingCount() < kMostDecodingAhead)) Want(page, 0);
  }
  const auto decoded = std::ranges::find_if(_pages, [](const auto& entry) { return IsReady(entry.second.decoding); });
  if (decoded != _pages.end()) Upload(decoded->second, decoded->first.second);
  std::erase_if(_pages, [](const auto& entry) {
    return entry.second.texture && std::abs(Time::Frame() - entry.second.lastWanted) > kStepsKept;
  });
  std::erase_if(_textures, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace dalomi
