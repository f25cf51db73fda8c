/*
 * Lays rendered sprites out on atlas pages and encodes each page as WebP. `Pack` sorts the
 * sprites, gives oversized ones a page each, and fills shared pages until no sprite is left over.
 * `Encode` pastes the cached pictures into their places, unless the cache already holds a page
 * with the same recipe. Pages keep plain pointers to the sprites, which must outlive them.
 */
#include "baker/atlas/page.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "baker/atlas/packer.h"
#include "baker/atlas/webp.h"

namespace dalomi::baker {
namespace {

// Part of the recipe, so a new number makes every page be encoded anew.
constexpr int kVersion = 2;
constexpr int kPageSide = 1536;
constexpr int kMargin = 2;
// Pages of plain shapes and tiles are small as they are, and stay exact.
constexpr size_t kLargestExactBytes = 48 * 1024;
constexpr int kWidthStep = 128;
// 1500 pixels, which with both margins take 1504 of the 1536 in a shared page.
constexpr double kWidestShared = 1000 * kPixelsPerUnit;

using Sprites = std::vector<const RenderedSprite*>;

// Whatever passes this test fits on an empty shared page. `Pack` relies on that: each round places
// at least one sprite, so its loop ends.
bool NeedsOwnPage(const RenderedSprite* sprite) {
  return sprite->width > kWidestShared || sprite->height > kPageSide - 2 * kMargin;
}

Page Fill(const Sprites& sprites, int width, Sprites& leftOver) {
  Page page;
  Packer packer(width, kPageSide);
  for (const RenderedSprite* sprite : sprites) {
    // Only the last item is compared, which is enough because `Pack` sorts sprites with the same
    // picture next to each other.
    if (!page.items.empty() && page.items.back().sprite->picture == sprite->picture) {
      page.items.push_back({sprite, page.items.back().rect});
    } else if (const auto cell = packer.Place(sprite->width + 2 * kMargin, sprite->height + 2 * kMargin)) {
      // The item's place leaves out the margins, while the page's size includes them.
      page.items.push_back({sprite, {cell->x + kMargin, cell->y + kMargin, sprite->width, sprite->height}});
      page.width = std::max(page.width, cell->x + cell->width);
      page.height = std::max(page.height, cell->y + cell->height);
    } else {
      leftOver.push_back(sprite);
    }
  }
  return page;
}

Page FillTightest(const Sprites& sprites, Sprites& leftOver) {
  Page best = Fill(sprites, kPageSide, leftOver);
  // Narrower pages are tried only if everything fitted at full width, so a smaller page never
  // costs a further one. The size compared is the area really used, not the width tried.
  for (int width = kWidthStep; leftOver.empty() && width < kPageSide; width += kWidthStep) {
    Sprites unplaced;
    Page page = Fill(sprites, width, unplaced);
    if (unplaced.empty() && page.width * page.height < best.width * best.height) best = std::move(page);
  }
  return best;
}

// An opaque sprite's edge pixels run on into its margin, so that filtering does not fade its rim.
void Paste(const Page::Item& item, Image& page) {
  const Image image = DecodeWebp(ReadFile(item.sprite->picture));
  // A sprite on a page of its own lies at 0 and has no margin to spill into. On a shared page x is
  // at least 2.
  const int spill = item.sprite->opaque && item.rect.x > 0 ? kMargin : 0;
  for (int y = -spill; y < image.height + spill; ++y) {
    for (int x = -spill; x < image.width + spill; ++x) {
      page.At(item.rect.x + x, item.rect.y + y) =
          image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    }
  }
}

}  // namespace

std::vector<Page> Page::Pack(Sprites sprites) {
  // Sprites that are drawn alike end up side by side, and share their place.
  std::ranges::stable_sort(sprites, std::greater(),
                           [](const RenderedSprite* one) { return std::tie(one->height, one->width, one->picture); });
  std::vector<Page> pages;
  for (const RenderedSprite* sprite : sprites) {
    if (NeedsOwnPage(sprite))
      pages.push_back({sprite->width, sprite->height, {{sprite, {0, 0, sprite->width, sprite->height}}}});
  }
  std::erase_if(sprites, NeedsOwnPage);
  while (!sprites.empty()) {
    Sprites leftOver;
    pages.push_back(FillTightest(sprites, leftOver));
    sprites = std::move(leftOver);
  }
  return pages;
}

Path Page::Encode(const Cache& cache) const {
  std::string recipe = fmt::format("page {} {} {}", kVersion, width, height);
  // A picture's file stem is the digest of its own recipe, so a sprite that is drawn differently
  // also changes the page's recipe.
  for (const Item& item : items)
    recipe += fmt::format(" {} {} {}", item.sprite->picture.stem().string(), item.rect.x, item.rect.y);
  return cache.Fetch(recipe, ".webp", [&](const Path& file) {
    Image image(width, height);
    for (const Item& item : items) Paste(item, image);
    std::string bytes = EncodeWebp(image, Encoding::Lossy);
    // A large lossy result spares the second encoding. Below the limit, the exact bytes win if
    // they stay below it too, even when they are the larger ones.
    if (bytes.size() < kLargestExactBytes) {
      if (std::string exact = EncodeWebp(image, Encoding::Exact); exact.size() < kLargestExactBytes) bytes = exact;
    }
    WriteIfChanged(file, bytes);
  });
}

}  // namespace dalomi::baker
