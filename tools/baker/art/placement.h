#pragma once

#include "baker/art/element.h"
#include "baker/art/geometry.h"

namespace dalomi::baker {

// Where one piece of a <scatter> or a <heap> lies. `index` counts the pieces in the order they were placed.
struct Placement {
  Point at;
  double scale = 1;
  double angle = 0;
  size_t index = 0;
};

// Takes the attributes that place pieces from `element`, and returns the pieces back to front. With the same seed, a
// higher count adds pieces and moves none.
std::vector<Placement> PlacePieces(Element& element);

}  // namespace dalomi::baker
