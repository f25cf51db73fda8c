#pragma once

#include <optional>

#include "baker/art/geometry.h"
#include "baker/art/image.h"
#include "baker/common/errors.h"

namespace dalomi::baker {

// Draws what lies within `view` of expanded art.
Image Rasterise(const std::string& svg, const Box& view, int width, int height, const Source& source);

// A drawing without its clear margins.
struct Picture {
  Image image;
  Box covered;  // Where the image lies about the origin.
  Box bounds;   // The drawing's box, if it has one; else the same as `covered`.
};

// Without a box, pixels lie on one grid through the origin, so the pieces of one drawing fit together exactly.
Picture RenderPicture(const std::string& svg, const std::optional<Box>& box, double pixelsPerUnit,
                      const Source& source);

// A box that holds all of a drawing, with a little to spare.
Box FindExtent(const std::string& svg, const Source& source);

}  // namespace dalomi::baker
