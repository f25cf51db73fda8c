#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace dalomi {

// Pixels as red, green, blue and straight alpha, a byte each, in rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

constexpr int kLargestPictureSide = 2048;

// Decodes a PNG or JPEG file that came from outside. Its header is read first, so a small file that claims a huge
// picture costs nothing. Nothing is returned for another format, a damaged file or a side over kLargestPictureSide.
std::optional<Picture> DecodePicture(std::string_view file);

}  // namespace dalomi
