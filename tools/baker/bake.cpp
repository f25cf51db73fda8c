#include "baker/bake.h"

#include "baker/sound/sound.h"

namespace dalomi::baker {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";

void CopyPlainFiles(BakeContext& context) {
  std::set<Path> copies;
  for (const Path& file : ListFiles(context.data / "files")) {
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
  context.Step("sound", {"sound"}, {"sound"}, [&] { BakeSound(context); });
}

}  // namespace dalomi::baker
