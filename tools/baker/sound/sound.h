#pragma once

#include "baker/common/context.h"

namespace dalomi::baker {

// Bakes the effects, music and narration of data/sound into Ogg clips and sound/index.json.
void BakeSound(BakeContext& context);

}  // namespace dalomi::baker
