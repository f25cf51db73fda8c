#pragma once

#include "playthrough/gestures.h"

namespace dalomi {

// Baking, freezing and decorating.
void AddFinishCookingGestures(GestureTable& gestures);

}  // namespace dalomi
