#include "playthrough/gestures.h"

namespace dalomi {

void AddPourGestures(GestureTable&) {}

}  // namespace dalomi
