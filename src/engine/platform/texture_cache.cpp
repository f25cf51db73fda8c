#include "engine/platform/texture_cache.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/background.h"

namespace dalomi {
namespace {

constexpr int kStepsKept = kStepsPerSecond;
constexpr int kMostDecodingAhead = 1;
constexpr int kPixelsUploadedAtOnce = 400000;
constexpr float kScales[] = {1, 2.0F / 3, 1.0F / 3};
// A picture that swells for a moment is not worth a finer copy.
constexpr float kMostEnlargement = 1.4F;
// Screen pixels to a design unit.
constexpr float kMostForReducedPages = 1.1F;

bool IsReady(const std::future<Pixels>& future) {
  return future.valid() && future.wait_for(0s) == std::future_status::ready;
}

// A software driver keeps its texture on the heap. Touching that much heap here spares the main thread the page faults.
void WarmMemory(std::size_t bytes) {
  void* block = SDL_malloc(bytes + bytes / 8);
  if (block) SDL_memset(block, 0, bytes + bytes / 8);
  SDL_free(block);
}

void Send(const GpuTexture& texture, const Pixels& pixels, const SDL_Rect& area) {
  SDL_UpdateTexture(texture.get(), &area, &pixels.At(area.x, area.y), pixels.width * 4);
}

}  // namespace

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
  return texture;
}

TextureCache::PageCopy& TextureCache::Want(const std::shared_ptr<const Page>& page, float scale) {
  PageCopy& copy = _pages[{page.get(), scale}];
  if (copy.page) return copy;
  copy.page = page;
  copy.decoding = InBackground([page, scale] {
    Pixels pixels = page->decode(scale);
    WarmMemory(pixels.data.size() * sizeof(Rgba));
    return pixels;
  });
  return copy;
}

// Making a large texture, filling it and freeing its pixels would together take longer than a frame.
void TextureCache::UploadSome(PageCopy& copy) {
  if (!copy.texture) {
    copy.pixels = Pixels(1, 1);
    Guarded(typeid(Page), [&] { copy.pixels = copy.decoding.get(); });
    copy.texture = NewTexture(copy.pixels);
    if (std::ssize(copy.pixels.data) > kPixelsUploadedAtOnce / 2) return;
  }
  const int rows = std::min(kPixelsUploadedAtOnce / copy.pixels.width + 1, copy.pixels.height - copy.rowsUploaded);
  Send(copy.texture, copy.pixels, {0, copy.rowsUploaded, copy.pixels.width, rows});
  copy.rowsUploaded += rows;
  copy.isWhole = copy.rowsUploaded == copy.pixels.height;
  if (copy.isWhole)
    _freeing = std::async(std::launch::async, [spent = std::move(copy.pixels)]() mutable { spent = {}; });
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Page>& page, float scale, bool must_be_exact) {
  PageCopy& wanted = Want(page, scale);
  wanted.lastDrawn = Time::Frame();
  for (const float other : kScales) {
    if (wanted.isWhole || must_be_exact) break;
    const auto found = _pages.find({page.get(), other});
    if (found == _pages.end() || !found->second.isWhole) continue;
    found->second.lastDrawn = Time::Frame();
    return found->second.texture.get();
  }
  while (!wanted.isWhole) UploadSome(wanted);
  return wanted.texture.get();
}

SDL_Texture* TextureCache::Get(const TextureRef& texture) {
  TextureCopy& copy = _textures[texture.get()];
  const Pixels& pixels = texture->GetPixels();
  const Vec2 size(pixels.width, pixels.height);
  Rect area = texture->ChangedSince(std::exchange(copy.version, texture->Version()));
  if (copy.source.expired() || copy.size != size) {
    copy = {texture, NewTexture(pixels), size, texture->Version()};
    area = {{0, 0}, size};
  }
  const glm::ivec2 corner(area.min);
  const glm::ivec2 extent(area.Size());
  if (!area.IsEmpty()) Send(copy.texture, pixels, {corner.x, corner.y, extent.x, extent.y});
  return copy.texture.get();
}

int TextureCache::DecodingCount() const {
  return static_cast<int>(std::ranges::count_if(_pages, [](const auto& entry) { return !entry.second.isWhole; }));
}

void TextureCache::Prefetch() {
  const auto decoded = std::ranges::find_if(_pages, [](const auto& entry) {
    return !entry.second.isWhole && (entry.second.texture || IsReady(entry.second.decoding));
  });
  if (decoded != _pages.end()) UploadSome(decoded->second);
  for (const auto& page : PageHold::AllHeld()) {
    if (DecodingCount() >= kMostDecodingAhead) break;
    Want(page, _usualScale);
  }
}

void TextureCache::DropUnwanted() {
  const auto held = PageHold::AllHeld();
  std::erase_if(_pages, [&](const auto& entry) {
    const PageCopy& copy = entry.second;
    const bool is_held = entry.first.second == _usualScale && std::ranges::count(held, copy.page) > 0;
    return copy.isWhole && !is_held && std::abs(Time::Frame() - copy.lastDrawn) > kStepsKept;
  });
  std::erase_if(_textures, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace dalomi
