#pragma once

#include "baker/art/geometry.h"
#include "baker/art/image.h"

namespace dalomi::baker {

// At most eight corners of the convex hull of what is drawn, leaving out soft shadows. They are in pixels, and run
// anticlockwise as seen on the screen.
std::vector<Point> FindHull(const Image& image);

}  // namespace dalomi::baker
