#pragma once

#include "baker/common/context.h"

namespace dalomi::baker {

// Renders every sprite, packs the pages and writes them with a list for each atlas.
void BakeAtlases(BakeContext& context);

}  // namespace dalomi::baker
