#pragma once

#include "baker/common/context.h"

namespace dalomi::baker {

// Draws every art source with a `film` attribute once for each frame, with `t` as the time.
void BakeFilms(BakeContext& context);

}  // namespace dalomi::baker
