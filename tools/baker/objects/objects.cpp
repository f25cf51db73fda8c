/*
 * Drives the baking of skeletons, templates, scenes, dishes and tables from YAML folders to JSON
 * ones. Objects go through a catalogue: sprite names are gathered first, skeletons then add their
 * animations to it, and templates and scenes are checked against the result, so these steps can't
 * be reordered. Dishes and tables need no catalogue and are written as merged or expanded data.
 */
#include "baker/objects/objects.h"

#include <algorithm>

#include "baker/art/sprite_source.h"
#include "baker/language/entries.h"
#include "baker/language/json.h"
#include "baker/language/merge.h"
#include "baker/language/yaml.h"
#include "baker/objects/object_baker.h"
#include "baker/objects/skeleton_baker.h"

namespace dalomi::baker {
namespace {

std::set<std::string> SpriteNames(const Path& data) {
  // Errors met here stay in this local list and don't reach the context. A sprite whose source
  // can't be read is just absent from the names.
  ErrorList reportedWithAtlases;
  const ArtLibrary library(data, reportedWithAtlases);
  std::set<std::string> names;
  for (const auto& file : library.Files()) {
    for (const Drawing& sprite : file->Sprites()) {
      // Sprites are known by atlas and name: "coin" in the atlas "ui" is "ui/coin".
      reportedWithAtlases.Guard([&] { names.insert(SpriteSource::Read(sprite).atlas + "/" + sprite.name); });
    }
  }
  return names;
}

void BakeSkeletons(BakeContext& context, Catalogue& catalogue) {
  Entries entries(Entries::Kind::Unique, context.errors);
  entries.AddFiles(ListFiles(context.data / "skeletons", ".yaml"));
  JsonFolder folder(context.out / "skeletons");
  entries.ForEach([&](const std::string& name, const Value& skeleton) {
    const Value baked = SkeletonBaker::Bake(skeleton, catalogue, context.errors);
    // Taken from the baked skeleton, so abstract animations are left out and can't be played by an
    // object.
    const std::vector<std::string>& animations = baked.Find("animations")->keys;
    catalogue.animationsBySkeleton[name] = {animations.begin(), animations.end()};
    folder.Write(name, baked);
  });
  folder.Close();
}

// Scenes and templates are one set of entries, so that a scene can hold a template.
void BakeTemplatesAndScenes(BakeContext& context, const Catalogue& catalogue) {
  const std::vector<Path> sceneFiles = ListFiles(context.data / "scenes", ".yaml");
  Entries entries(Entries::Kind::Objects, context.errors);
  entries.AddFiles(ListFiles(context.data / "templates", ".yaml"));
  entries.AddFiles(sceneFiles);
  const ObjectBaker baker(catalogue, context);
  JsonFolder templates(context.out / "templates"), scenes(context.out / "scenes");
  entries.ForEach([&](const std::string& name, const Value& object) {
    // Both kinds come out of one set of entries, so the file in an entry's source decides which
    // folder it goes to.
    JsonFolder& folder = std::ranges::count(sceneFiles, Path(object.source.file)) > 0 ? scenes : templates;
    // The last part of the entry's name is the default name of the object: "ui/button" gives
    // "button".
    folder.Write(name, baker.Bake(object, Path(name).filename()));
  });
  templates.Close();
  scenes.Close();
}

void BakeDishes(BakeContext& context) {
  Entries entries(Entries::Kind::Shared, context.errors);
  entries.AddFiles(ListFiles(context.data / "dishes", ".yaml"));
  std::map<std::string, Value> dishes;
  // A name seen first starts as a null Value. Later values for the same dish are laid over the
  // earlier ones, so nothing can be written until the loop is done.
  entries.ForEach([&](const std::string& name, Value values) { Merge(dishes[name], std::move(values)); });
  JsonFolder folder(context.out / "dishes");
  for (const auto& [name, values] : dishes) folder.Write(name, values);
  folder.Close();
}

Value ReadTable(const Path& file, ErrorList& errors) {
  const Value document = LoadYaml(file);
  Entries entries(Entries::Kind::Unique, errors);
  // A document that is a list keeps its form and is just expanded. A map goes through the entries
  // and is put together again below, row by row under its names.
  if (!document.IsMap()) return entries.Expand(document);
  entries.Add(document);
  Value table = MakeMap();
  entries.ForEach([&](const std::string& name, Value row) { table.Set(name, std::move(row)); });
  return table;
}

}  // namespace

void BakeObjects(BakeContext& context) {
  // Starts with the sprites alone. The animations are still empty here and are filled in by
  // BakeSkeletons.
  Catalogue catalogue{SpriteNames(context.data)};
  BakeSkeletons(context, catalogue);
  BakeTemplatesAndScenes(context, catalogue);
}

void BakeTables(BakeContext& context) {
  BakeDishes(context);
  JsonFolder tables(context.out / "tables");
  for (const Path& file : ListFiles(context.data / "tables", ".yaml")) {
    // Subfolders stay part of the name: tables/shop/prices.yaml becomes "shop/prices".
    const Path name = file.lexically_relative(context.data / "tables").replace_extension();
    context.errors.Guard([&] { tables.Write(name, ReadTable(file, context.errors)); });
  }
  tables.Close();
  const Path blanks = context.data / "blanks.yaml";
  // Without a source file an empty list is written, so blanks.json is there either way.
  WriteIfChanged(context.out / "blanks.json",
                 ToJson(std::filesystem::exists(blanks) ? ReadTable(blanks, context.errors) : MakeList()));
}

}  // namespace dalomi::baker
