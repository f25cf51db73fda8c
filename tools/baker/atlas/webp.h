#pragma once

#include <string>

#include "baker/art/image.h"

namespace dalomi::baker {

enum class Effort { Quick, Small };

// Lossless, and the premultiplied bytes are stored as they are: a lossy page would glow where it should be clear.
std::string EncodeWebp(const Image& image, Effort effort);
Image DecodeWebp(const std::string& bytes);

}  // namespace dalomi::baker
