#pragma once

#include "baker/common/context.h"

namespace dalomi::baker {

// Skeletons, templates and scenes.
void BakeObjects(BakeContext& context);

// Dishes, tables and the list of blanks.
void BakeTables(BakeContext& context);

}  // namespace dalomi::baker
