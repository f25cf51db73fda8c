#pragma once

#include "baker/common/context.h"

namespace dalomi::baker {

// Zips the baked atlases that the table `atlas_package` lists, with the pages that its dishes need.
void BakeAtlasPackage(BakeContext& context);

}  // namespace dalomi::baker
