#pragma once

#include <string>

#include "baker/art/image.h"

namespace dalomi::baker {

enum class Encoding { QuickExact, Exact, Lossy };

// The premultiplied bytes are stored as they are. Alpha is always exact.
std::string EncodeWebp(const Image& image, Encoding encoding);
Image DecodeWebp(const std::string& bytes);

}  // namespace dalomi::baker
