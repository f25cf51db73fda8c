#include "playthrough/gestures.h"

namespace dalomi {

void AddPourGestures(GestureTable& gestures) { AddCoatingGestures(gestures); }

}  // namespace dalomi
