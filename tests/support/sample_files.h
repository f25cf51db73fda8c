#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <zip.h>

#include <map>
#include <string>

#include "engine/services/files.h"
#include "support/scratch_folder.h"

namespace dalomi {

enum class PictureFormat { Png, Jpeg };

// The bytes of a picture file that is pure red all over.
inline std::string RedPicture(int width, int height, PictureFormat format = PictureFormat::Png) {
  const ScratchFolder folder;
  const auto file = folder / "picture";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  format == PictureFormat::Png ? IMG_SavePNG(surface, file.c_str()) : IMG_SaveJPG(surface, file.c_str(), 95);
  SDL_FreeSurface(surface);
  return ReadWholeFile(file).value();
}

// The bytes of a zip file. Its entries are not compressed, so a test can find and damage them.
inline std::string Zip(const std::map<std::string, std::string>& entries) {
  const ScratchFolder folder;
  const auto file = folder / "package";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  return ReadWholeFile(file).value();
}

}  // namespace dalomi
