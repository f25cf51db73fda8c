/*
 * Hands the gesture table to the churn and coating registrars in turn.
 */
#include "playthrough/gestures.h"

namespace dalomi {

void AddPourGestures(GestureTable& gestures) {
  AddChurnGestures(gestures);
  AddCoatingGestures(gestures);
}

}  // namespace dalomi
