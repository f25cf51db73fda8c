#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/routine.h"

// The pictures of the promotion service, kept as files in the data folder and never refreshed. The service chooses
// their names, so a name that is not one plain file name is neither fetched nor read.
namespace dalomi::PictureFiles {

// Downloads the picture unless its file exists. Only a whole file that decodes is kept.
Routine Fetch(std::string url);
// Null when there is no such file.
TextureRef get_texture(const std::string& url);

}  // namespace dalomi::PictureFiles
