/*
 * Packs the atlases that a table names into one zip, cut down to the pages that its dishes need.
 * Each atlas is read back as JSON from the output folder, filtered in memory, and gathered with
 * its page files in a map from entry name to bytes. Only then is the zip written, from that map.
 * The atlases must therefore be baked before this runs.
 */
#include "baker/atlas/package.h"

#include <zip.h>

#include <algorithm>
#include <map>

#include "baker/language/yaml.h"
#include "baker/objects/fields.h"

namespace dalomi::baker {
namespace {

// A fixed date, so that the same atlases give the same bytes.
constexpr time_t kEntryTime = 1'000'000'000;

// A page that lists no dishes is kept whatever the table asks for. Otherwise one shared dish is
// enough, compared by text.
bool IsNeeded(const Value& page, const std::vector<Value>& dishes) {
  const std::vector<Value>& users = ListField(page, "dishes");
  return users.empty() || std::ranges::find_first_of(users, dishes, {}, &Value::text, &Value::text) != users.end();
}

Value KeepNeeded(const Value& atlas, const std::vector<Value>& dishes) {
  Value pages = MakeList(), sprites = MakeMap();
  const std::vector<Value>& allPages = ListField(atlas, "pages");
  for (size_t page = 0; page < allPages.size(); ++page) {
    if (!IsNeeded(allPages[page], dishes)) continue;
    const Value& all = *atlas.Find("sprites");
    for (size_t i = 0; i < all.keys.size(); ++i) {
      if (all.items[i].Find("page")->number != static_cast<double>(page)) continue;
      sprites.Set(all.keys[i], all.items[i]);
      // Sprites name their page by index, so the index must follow when pages are dropped. If page
      // 0 goes and page 1 stays, `pages` is still empty here, and the sprite's 1 becomes 0.
      sprites.items.back().Set("page", Value::Number(static_cast<double>(pages.items.size())));
    }
    pages.items.push_back(allPages[page]);
  }
  return MakeMap({{"pages", pages}, {"sprites", sprites}});
}

void WriteZip(const Path& file, const std::map<std::string, std::string>& entries) {
  std::filesystem::create_directories(file.parent_path());
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (!zip) throw ContentError({file}, "cannot be written");
  bool complete = true;
  for (const auto& [name, bytes] : entries) {
    // The buffer is not copied: libzip reads it when the archive is closed, so `entries` must stay
    // unchanged until then.
    const zip_int64_t index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    complete = complete && index >= 0 && zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) == 0 &&
               zip_file_set_mtime(zip, index, kEntryTime, 0) == 0;
  }
  // A failed zip_close does not free the archive, so that case too goes on to zip_discard.
  if (complete && zip_close(zip) == 0) return;
  zip_discard(zip);
  throw ContentError({file}, "cannot be written");
}

}  // namespace

void BakeAtlasPackage(BakeContext& context) {
  const Path tableFile = context.data / "tables/atlas_package.yaml";
  if (!std::filesystem::exists(tableFile)) return;
  const Value table = LoadYaml(tableFile);
  CheckKeys(table, {"atlases", "dishes"}, context.errors);
  // Sorted by name, so the order of entries does not depend on the order in the table.
  std::map<std::string, std::string> entries;
  for (const Value& name : ListField(table, "atlases")) {
    const Path list = "atlases/" + name.ToText() + ".json";
    const bool drawn = std::filesystem::exists(context.out / list);
    const Value atlas =
        KeepNeeded(drawn ? FromJson(ReadFile(context.out / list)) : Value{}, ListField(table, "dishes"));
    entries[list] = ToJson(atlas);
    for (const Value& page : ListField(atlas, "pages"))
      entries[page.Find("file")->text] = ReadFile(context.out / page.Find("file")->text);
  }
  WriteZip(context.out / "packages/atlas.zip", entries);
}

}  // namespace dalomi::baker
