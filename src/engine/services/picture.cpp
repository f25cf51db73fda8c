/*
 * Finds the size of a picture from its first bytes, so that oversized files are turned away before
 * any pixels are decoded. LongerSide tells the format by its signature and returns 0 for whatever
 * it cannot read, which HeaderFits counts as a failure.
 */
#include "engine/services/picture.h"

#include <webp/decode.h>

#include <algorithm>

namespace dalomi {
namespace {

// The length is given because the text contains zero bytes. It spans the signature and the start
// of the IHDR chunk, so the width follows at byte 16 and the height at byte 20.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
constexpr std::string_view kJpegStart("\xff\xd8");
constexpr std::string_view kWebpStart("RIFF");

// Bytes past the end read as nothing.
uint32_t BigEndian(std::string_view file, size_t at, size_t length) {
  uint32_t number = 0;
  // The bytes 01 02 give 1 * 256 + 2 = 258. `at` is clamped because substr throws beyond the end.
  for (const unsigned char byte : file.substr(std::min(at, file.size()), length)) number = number << 8 | byte;
  return number;
}

// Of the markers from C0 to CF, three introduce tables and the others a frame.
bool StartsJpegFrame(uint32_t marker) {
  return marker >> 4 == 0xffc && marker != 0xffc4 && marker != 0xffc8 && marker != 0xffcc;
}

// D0 to D7 are left out because they carry no length. Past the end the marker reads as 0, which
// ends the walk in LongerSide.
bool StartsJpegSegment(uint32_t marker) { return marker >= 0xffc0 && marker < 0xffff && marker >> 3 != 0xffd0 >> 3; }

uint32_t LongerWebpSide(std::string_view file) {
  int width = 0;
  int height = 0;
  const bool is_webp = WebPGetInfo(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &width, &height);
  return is_webp ? std::max(width, height) : 0;
}

// 0 when the header does not say.
uint32_t LongerSide(std::string_view file) {
  if (file.starts_with(kPngStart)) {
    return std::max(BigEndian(file, kPngStart.size(), 4), BigEndian(file, kPngStart.size() + 4, 4));
  }
  if (file.starts_with(kWebpStart)) return LongerWebpSide(file);
  if (!file.starts_with(kJpegStart)) return 0;
  // A segment's length counts its own two bytes but not the marker: at 2 with length 16, the next
  // is at 20.
  for (size_t at = kJpegStart.size(); StartsJpegSegment(BigEndian(file, at, 2)); at += 2 + BigEndian(file, at + 2, 2)) {
    // Marker, length and one byte of precision take 5 bytes, then come height and width.
    if (StartsJpegFrame(BigEndian(file, at, 2)))
      return std::max(BigEndian(file, at + 5, 2), BigEndian(file, at + 7, 2));
  }
  return 0;
}

}  // namespace

bool HeaderFits(std::string_view file, uint32_t largest_side) {
  const uint32_t side = LongerSide(file);
  return side > 0 && side <= largest_side;
}

std::optional<Pixels> DecodePicture(std::string_view file) {
  // HeaderFits accepts WebP, so it is excluded here separately.
  if (file.starts_with(kWebpStart) || !HeaderFits(file, kLargestPictureSide)) return std::nullopt;
  return Pixels::Decode(file);
}

}  // namespace dalomi
