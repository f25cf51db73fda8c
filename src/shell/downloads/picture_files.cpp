#include "shell/downloads/picture_files.h"

#include "core/app/util.h"
#include "engine/base/log.h"
#include "engine/services/files.h"
#include "engine/services/picture.h"
#include "shell/platform/platform.h"

namespace dalomi::PictureFiles {
namespace {

// Empty when the picture cannot be cached.
std::filesystem::path FileOf(const std::string& url) {
  const std::string name = Util::get_img_name(url);
  const auto& folder = Platform::Get().Setup().dataFolder;
  return IsPlainFileName(name) && !folder.empty() ? folder / name : std::filesystem::path();
}

}  // namespace

Routine Fetch(std::string url) {
  const auto file = FileOf(url);
  std::error_code ignored;
  if (file.empty() || std::filesystem::exists(file, ignored)) co_return;
  const auto download = Platform::Get().GetPicture(url);
  while (!download->done) co_await NextFrame();
  if (!DecodePicture(download->body)) {
    Log::Info("{} : {}", url, download->Succeeded() ? "not a picture" : download->error);
  } else if (!WriteWholeFile(file, download->body)) {
    Log::Warning("The picture could not be kept as {}", file.string());
  }
}

TextureRef get_texture(const std::string& url) {
  const auto file = FileOf(url);
  Log::Debug("path == {}", file.string());
  auto pixels = DecodePicture(ReadWholeFile(file).value_or(""));
  return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

}  // namespace dalomi::PictureFiles
