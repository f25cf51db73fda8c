#pragma once

#include <string>

#include "baker/art/geometry.h"
#include "baker/art/image.h"
#include "baker/common/files.h"
#include "baker/language/colour.h"

namespace dalomi::baker {

// One picture of a contact sheet. `pivot`, in pixels of the image, is marked with a small cross.
struct SheetCell {
  Image image;
  std::string label;
  std::optional<Point> pivot;
};

// The side in pixels of cells of which `count` fit on a sheet that can be taken in at a glance.
int CellSizeFor(size_t count);

// Lays the cells out in rows, each over its label, and writes them as a PNG.
void WriteContactSheet(const std::vector<SheetCell>& cells, const Colour& background, const Path& file);

}  // namespace dalomi::baker
