/*
 * Registers the oven, freezer, decorating and eating gestures in the table through one call.
 */
#include "playthrough/gestures.h"
#include "playthrough/gestures/eat.h"
#include "playthrough/gestures/finish_cooking.h"

namespace dalomi {

void AddFinishGestures(GestureTable& gestures) {
  AddFinishCookingGestures(gestures);
  AddEatGestures(gestures);
}

}  // namespace dalomi
