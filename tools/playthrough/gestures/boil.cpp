#include "playthrough/gestures.h"

namespace dalomi {

void AddBoilGestures(GestureTable&) {}

}  // namespace dalomi
