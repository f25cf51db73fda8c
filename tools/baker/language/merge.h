#pragma once

#include "baker/language/value.h"

namespace dalomi::baker {

enum class Merging { Values, Objects };

// Lays `over` on `base`. Maps merge key by key. In lists of maps, items with the same name merge, and the others are
// appended or placed by `before` or `after`. Anything else, such as a point, is replaced.
void Merge(Value& base, Value over, Merging merging = Merging::Values);

}  // namespace dalomi::baker
