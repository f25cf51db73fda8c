/*
 * Declares the call that registers the eating gestures in a table.
 */
#pragma once

#include "playthrough/gestures.h"

namespace dalomi {

void AddEatGestures(GestureTable& gestures);

}  // namespace dalomi
