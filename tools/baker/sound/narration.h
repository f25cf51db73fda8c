#pragma once

#include "baker/sound/catalogue.h"

namespace dalomi::baker::sound {

// Speaks the lines of data/sound/narration in both languages.
void BakeNarration(BakeContext& context, Catalogue& catalogue);

}  // namespace dalomi::baker::sound
