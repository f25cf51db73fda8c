#pragma once

#include "baker/sound/recipe.h"
#include "baker/sound/speech.h"

namespace dalomi::baker::sound {

// The finished effect, at its loudness. The same recipe always gives the same samples.
Samples Synthesise(const Recipe& recipe, Language language);

}  // namespace dalomi::baker::sound
