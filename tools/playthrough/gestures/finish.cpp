#include "playthrough/gestures.h"
#include "playthrough/gestures/eat.h"

namespace dalomi {

void AddFinishGestures(GestureTable& gestures) { AddEatGestures(gestures); }

}  // namespace dalomi
