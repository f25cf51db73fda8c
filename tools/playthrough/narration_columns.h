#pragma once

#include "core/dish/dish_plan.h"

namespace dalomi {

// The narration column that a stage begins at, if every stage before it has spoken its proper number of lines.
// For the ending that is the column of the closing line.
int FirstNarrationColumn(const DishPlan& dish, int stage);

}  // namespace dalomi
