#include "playthrough/gestures.h"

namespace dalomi {

void AddCutGestures(GestureTable&) {}

}  // namespace dalomi
