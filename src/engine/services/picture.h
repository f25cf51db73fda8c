#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/pixels.h"

namespace dalomi {

constexpr int kLargestPictureSide = 2048;

// Whether the header is that of a PNG, JPEG or WebP file with no side over the limit.
bool HeaderFits(std::string_view file, uint32_t largest_side);

// Decodes a PNG or JPEG file that came from outside. Its header is read first, so a small file that claims a huge
// picture costs nothing. Nothing is returned for another format, a damaged file or a side over kLargestPictureSide.
std::optional<Pixels> DecodePicture(std::string_view file);

}  // namespace dalomi
