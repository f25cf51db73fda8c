/*
 * Runs the whole bake as a row of named steps, each with the places that it reads and those that
 * it writes. `Step` skips a step when none of these has changed, so a change in a place that is
 * not listed does not set it off.
 */
#include "baker/bake.h"

#include "baker/atlas/atlases.h"
#include "baker/atlas/package.h"
#include "baker/film/films.h"
#include "baker/objects/objects.h"
#include "baker/sound/sound.h"

namespace dalomi::baker {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";

void CopyPlainFiles(BakeContext& context) {
  std::set<Path> copies;
  for (const Path& file : ListFiles(context.data / "files")) {
    // Taken relative to `data`, the path keeps its first folder: `files/a/b.txt` lands in
    // `files/a/b.txt` below `out`.
    const Path copy = context.out / file.lexically_relative(context.data);
    CopyIfChanged(file, copy);
    copies.insert(copy);
  }
  RemoveStale(context.out / "files", copies);
  CopyIfChanged(kFontFile, context.out / "fonts/main.ttf");
}

}  // namespace

void BakeEverything(BakeContext& context) {
  context.Step("files", {"files"}, {"files", "fonts"}, [&] { CopyPlainFiles(context); });
  context.Step("tables", {"dishes", "tables", "blanks.yaml"}, {"dishes", "tables", "blanks.json"},
               [&] { BakeTables(context); });
  context.Step("objects", {"art", "skeletons", "templates", "scenes"}, {"skeletons", "templates", "scenes"},
               [&] { BakeObjects(context); });
  // The package is made from the atlases in `out`, so it comes after them and shares their step.
  context.Step("atlases", {"art", "tables/atlas_package.yaml"}, {"atlases", "packages"}, [&] {
    BakeAtlases(context);
    BakeAtlasPackage(context);
  });
  context.Step("films", {"art"}, {"films"}, [&] { BakeFilms(context); });
  context.Step("sound", {"sound"}, {"sound"}, [&] { BakeSound(context); });
}

}  // namespace dalomi::baker
