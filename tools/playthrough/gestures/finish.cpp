#include "playthrough/gestures.h"

namespace dalomi {

void AddFinishGestures(GestureTable&) {}

}  // namespace dalomi
