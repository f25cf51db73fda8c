/*
 * Keeps GPU copies of pages, by page and scale, and of changeable textures. A page copy is decoded
 * on a background thread, uploaded in slices of rows, and handed out only once whole. Get pushes a
 * copy through these steps at once when it has nothing else to show or must be exact; Prefetch
 * uploads at most one slice and starts at most one decoding per call. DropUnwanted reads the
 * lastDrawn that Get stamps to find copies that have rested too long.
 */
#include "engine/platform/texture_cache.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/background.h"

namespace dalomi {
namespace {

constexpr int kStepsKept = kStepsPerSecond;
// A held page's coarsest copy waits longer: the twinkle at the end of each stage is shown from it.
constexpr int kStepsCoarsestKept = 60 * kStepsPerSecond;
constexpr int kPixelsUploadedAtOnce = 400000;
// Must run from finest to coarsest, as FinestWhole stops at the first scale that is too small. The
// values are also map keys compared exactly, so scales should be taken from here and not computed
// anew.
constexpr float kScales[] = {1, 2.0F / 3, 1.0F / 3};
// Screen pixels to a design unit.
constexpr float kMostForReducedPages = 1.1F;

// An undecoded copy has no valid future, and waiting on such a one is undefined, so validity is
// tested first.
bool IsReady(const std::future<Pixels>& future) {
  return future.valid() && future.wait_for(0s) == std::future_status::ready;
}

// The source starts at the area's corner, but the pitch is that of the whole picture, since the
// area's rows lie within full rows.
void Send(const GpuTexture& texture, const Pixels& pixels, const SDL_Rect& area) {
  SDL_UpdateTexture(texture.get(), &area, &pixels.At(area.x, area.y), pixels.width * 4);
}

}  // namespace

void TextureCache::SetScreenDensity(float pixels_per_unit) {
  _usualScale = pixels_per_unit <= kMostForReducedPages ? kScales[1] : kScales[0];
}

// A picture drawn larger than it was painted is as soft in a small window as in a large one, which has no finer copy.
float TextureCache::ScaleFor(float span) const { return span * kScales[2] >= 1 ? kScales[2] : _usualScale; }

GpuTexture TextureCache::NewTexture(const Pixels& pixels) {
  GpuTexture texture(
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
      &SDL_DestroyTexture);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

TextureCache::PageCopy& TextureCache::Want(const std::shared_ptr<const Page>& page, float scale) {
  // Makes an empty entry or finds the one there. The shared pointer set next keeps the page alive,
  // so its address, which is the key, cannot pass to another page meanwhile.
  PageCopy& copy = _pages[{page.get(), scale}];
  copy.page = page;
  copy.scale = scale;
  return copy;
}

void TextureCache::StartDecoding(PageCopy& copy) {
  if (copy.IsStarted()) return;
  // The thread gets its own pointer to the page and does not touch the copy.
  copy.decoding = InBackground([page = copy.page, scale = copy.scale] { return page->decode(scale); });
}

// Making a large texture, filling it and freeing its pixels would together take longer than a frame.
void TextureCache::UploadSome(PageCopy& copy) {
  if (!copy.texture) {
    StartDecoding(copy);
    // Gives pixels a valid size should get() throw before the assignment; the row count below
    // divides by the width.
    copy.pixels = Pixels(1, 1);
    Guarded(typeid(Page), [&] { copy.pixels = copy.decoding.get(); });
    copy.texture = NewTexture(copy.pixels);
    // Above 200000 pixels, making the texture is enough for one call, and the rows start with the
    // next.
    if (std::ssize(copy.pixels.data) > kPixelsUploadedAtOnce / 2) return;
  }
  // A page 2000 wide sends 201 rows at a time. The added 1 keeps a very wide page moving, and the
  // last slice is cut to the rows left.
  const int rows = std::min(kPixelsUploadedAtOnce / copy.pixels.width + 1, copy.pixels.height - copy.rowsUploaded);
  Send(copy.texture, copy.pixels, {0, copy.rowsUploaded, copy.pixels.width, rows});
  copy.rowsUploaded += rows;
  copy.isWhole = copy.rowsUploaded == copy.pixels.height;
  // The future is kept because one from std::async waits in its destructor if dropped. Replacing
  // it waits for the previous freeing to end.
  if (copy.isWhole)
    _freeing = std::async(std::launch::async, [spent = std::move(copy.pixels)]() mutable { spent = {}; });
}

TextureCache::PageCopy* TextureCache::FinestWhole(const Page* page, float at_least) {
  for (const float scale : kScales) {
    if (scale < at_least) break;
    const auto found = _pages.find({page, scale});
    if (found != _pages.end() && found->second.isWhole) return &found->second;
  }
  return nullptr;
}

TextureCache::Shown TextureCache::Get(const std::shared_ptr<const Page>& page, float scale, bool must_be_exact) {
  const auto shown = [](PageCopy& copy) {
    copy.lastDrawn = Time::Frame();
    return Shown{copy.texture.get(), copy.scale};
  };
  // A finer copy does as well, unless the picture is shown so small that it would shimmer.
  if (PageCopy* finer = FinestWhole(page.get(), scale); finer && !must_be_exact && scale != kScales[2])
    return shown(*finer);
  PageCopy& wanted = Want(page, scale);
  // Want has just entered the missing copy, so Prefetch will find it; until it is whole, the
  // finest copy there is stands in.
  if (PageCopy* other = FinestWhole(page.get(), 0); other && !wanted.isWhole && !must_be_exact) {
    // Stamped though not shown, or DropUnwanted could erase the entry before its decoding starts.
    wanted.lastDrawn = Time::Frame();
    return shown(*other);
  }
  while (!wanted.isWhole) UploadSome(wanted);
  return shown(wanted);
}

SDL_Texture* TextureCache::Get(const TextureRef& texture) {
  TextureCopy& copy = _textures[texture.get()];
  const Pixels& pixels = texture->GetPixels();
  const Vec2 size(pixels.width, pixels.height);
  // Asks for the changes since the version last sent, while storing the current one.
  Rect area = texture->ChangedSince(std::exchange(copy.version, texture->Version()));
  // True for a new entry too, whose weak pointer is empty, and for a new texture at the address of
  // one that is gone. The whole picture is then sent.
  if (copy.source.expired() || copy.size != size) {
    copy = {texture, NewTexture(pixels), size, texture->Version()};
    area = {{0, 0}, size};
  }
  const glm::ivec2 corner(area.min);
  const glm::ivec2 extent(area.Size());
  if (!area.IsEmpty()) Send(copy.texture, pixels, {corner.x, corner.y, extent.x, extent.y});
  return copy.texture.get();
}

bool TextureCache::IsLoading() {
  if (std::ranges::any_of(_pages, [](const auto& entry) { return !entry.second.isWhole; })) return true;
  return std::ranges::any_of(PageHold::AllHeld(),
                             [&](const auto& page) { return !FinestWhole(page.get(), _usualScale); });
}

// One page is decoded at a time, those drawn before those only held, so that the memory a decoding takes is never
// needed twice over. The next is decoded while the last is uploaded.
void TextureCache::Prefetch() {
  const auto is_uploading = [](const auto& entry) { return entry.second.texture && !entry.second.isWhole; };
  const auto is_decoding = [](const auto& entry) { return !entry.second.texture && entry.second.decoding.valid(); };
  if (const auto uploading = std::ranges::find_if(_pages, is_uploading); uploading != _pages.end()) {
    UploadSome(uploading->second);
  } else if (const auto decoded = std::ranges::find_if(
                 _pages, [&](const auto& entry) { return is_decoding(entry) && IsReady(entry.second.decoding); });
             decoded != _pages.end()) {
    UploadSome(decoded->second);
  }
  // A copy whose texture was just made above no longer counts as decoding, so the next page can
  // start in the same call.
  if (std::ranges::any_of(_pages, is_decoding)) return;
  // Entries not yet started were put there by Get, so they are wanted for drawing and go before
  // held pages.
  const auto drawn = std::ranges::find_if(
      _pages, [](const auto& entry) { return !entry.second.isWhole && !entry.second.IsStarted(); });
  if (drawn != _pages.end()) return StartDecoding(drawn->second);
  for (const auto& page : PageHold::AllHeld()) {
    if (!FinestWhole(page.get(), _usualScale) && !_pages.contains({page.get(), _usualScale}))
      return StartDecoding(Want(page, _usualScale));
  }
}

void TextureCache::DropUnwanted() {
  const auto held = PageHold::AllHeld();
  std::erase_if(_pages, [&](const auto& entry) {
    const PageCopy& copy = entry.second;
    // Erasing a copy in mid-decoding would block here, as the future's destructor waits for the
    // thread.
    if (!copy.isWhole && copy.IsStarted()) return false;
    const bool is_held = std::ranges::count(held, copy.page) > 0;
    const bool serves_hold = is_held && FinestWhole(copy.page.get(), _usualScale) == &copy;
    const bool is_coarsest = copy.isWhole && copy.scale == kScales[2];
    // A finer whole copy makes this one needless, except for the coarsest, which Get prefers for
    // pictures shown very small.
    const bool is_outdone = copy.isWhole && !is_coarsest && FinestWhole(copy.page.get(), copy.scale) != &copy;
    const auto rest = std::abs(Time::Frame() - copy.lastDrawn);
    return is_outdone || (!serves_hold && rest > (is_held && is_coarsest ? kStepsCoarsestKept : kStepsKept));
  });
  // The weak pointers do not keep a texture alive, so its GPU copy goes once its last owner has
  // let go.
  std::erase_if(_textures, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace dalomi
