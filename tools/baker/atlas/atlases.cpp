/*
 * Turns the library's sprites into packed page images and a JSON list for each atlas. BakeAtlases
 * renders the sprites, groups and packs them, encodes the pages, then copies files and builds the
 * lists one page after another. Pages point to rendered sprites, so `sprites` must stay alive and
 * unmoved until the lists are done.
 */
#include "baker/atlas/atlases.h"

#include "baker/atlas/page.h"
#include "baker/language/json.h"
#include "baker/language/merge.h"

namespace dalomi::baker {
namespace {

std::vector<RenderedSprite> RenderAll(const ArtLibrary& library, BakeContext& context) {
  std::vector<const Drawing*> drawings;
  for (const auto& file : library.Files()) {
    for (const Drawing& sprite : file->Sprites()) drawings.push_back(&sprite);
  }
  std::vector<RenderedSprite> sprites(drawings.size());
  // Each call fills its own slot of a vector sized beforehand, so calls don't disturb one another.
  // A slot left without a name has failed and is removed below.
  context.ForEach(drawings.size(),
                  [&](size_t i) { sprites[i] = RenderedSprite::Render(library, *drawings[i], context.cache); });
  std::erase_if(sprites, [](const RenderedSprite& failed) { return failed.name.empty(); });
  return sprites;
}

std::vector<Page> PackAll(const std::vector<RenderedSprite>& sprites, ErrorList& errors) {
  std::map<std::string, const RenderedSprite*> byName;
  // A page takes sprites of one atlas, file and set of dishes. The map's order also fixes the
  // order of the groups.
  std::map<std::tuple<std::string, std::string, std::vector<std::string>>, std::vector<const RenderedSprite*>> groups;
  for (const RenderedSprite& sprite : sprites) {
    // The first sprite of a name within an atlas wins; a later one is reported and not packed.
    const auto [first, added] = byName.emplace(sprite.source.atlas + "/" + sprite.name, &sprite);
    if (added) {
      groups[{sprite.source.atlas, sprite.where.file, sprite.source.dishes}].push_back(&sprite);
    } else {
      errors.Add(sprite.where,
                 "sprite '" + first->first + "' is already defined at " + first->second->where.ToString());
    }
  }
  std::vector<Page> pages;
  for (const auto& [key, group] : groups) {
    for (Page& page : Page::Pack(group)) pages.push_back(std::move(page));
  }
  return pages;
}

void ListPage(const Page& page, const Path& file, Value& atlas) {
  if (atlas.IsNull()) atlas = MakeMap({{"pages", MakeList()}, {"sprites", MakeMap()}});
  std::vector<Value>& pages = atlas.Find("pages")->items;
  for (const auto& [sprite, rect] : page.items) {
    // The page is added after its sprites, so the present size is its index.
    Value entry = MakeMap({{"page", Value::Number(static_cast<double>(pages.size()))},
                           {"rect", MakeNumbers({1.0 * rect.x, 1.0 * rect.y, 1.0 * rect.width, 1.0 * rect.height})}});
    Merge(entry, sprite->shape);
    atlas.Find("sprites")->Set(sprite->name, std::move(entry));
  }
  pages.push_back(MakeMap({{"file", Value::Text(file)},
                           {"width", Value::Number(page.width)},
                           {"height", Value::Number(page.height)},
                           {"dishes", MakeTexts(page.items[0].sprite->source.dishes)}}));
}

}  // namespace

void BakeAtlases(BakeContext& context) {
  const ArtLibrary library(context.data, context.errors);
  const std::vector<RenderedSprite> sprites = RenderAll(library, context);
  const std::vector<Page> pages = PackAll(sprites, context.errors);
  std::vector<Path> encoded(pages.size());
  context.ForEach(pages.size(), [&](size_t i) { encoded[i] = pages[i].Encode(context.cache); });

  std::set<Path> written;
  std::map<std::string, Value> atlases;
  for (size_t i = 0; i < pages.size(); ++i) {
    // Skipped before it is listed, so the page numbers in an atlas have no holes.
    if (encoded[i].empty()) continue;
    // Pages are named after what they hold, so one that several sheets arrive at is stored once.
    const Path file = "atlases/pages" / encoded[i].filename();
    // insert returns the path's place even if it was there already, so two pages may share a file.
    CopyIfChanged(encoded[i], *written.insert(context.out / file).first);
    ListPage(pages[i], file, atlases[pages[i].items[0].sprite->source.atlas]);
  }
  for (const auto& [name, atlas] : atlases) {
    WriteIfChanged(*written.insert(context.out / "atlases" / (name + ".json")).first, ToJson(atlas));
  }
  // Has to follow all writing, when `written` is complete.
  RemoveStale(context.out / "atlases", written);
}

}  // namespace dalomi::baker
