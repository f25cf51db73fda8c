#pragma once

#include "baker/common/context.h"

namespace dalomi::baker {

// Brings `context.out` up to date with `context.data`. Whatever is sound is baked even when something else is not.
void BakeEverything(BakeContext& context);

}  // namespace dalomi::baker
