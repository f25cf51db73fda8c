#pragma once

#include <string>
#include <vector>

#include "baker/sound/samples.h"

namespace dalomi::baker::sound {

enum class Language { Korean, English };

// Speaks each sentence, with no silence about it; one that has nothing to pronounce comes back silent. `pace` 1 is the
// narrator's. The English voice takes most of a second to start, so give it many sentences at once.
std::vector<Samples> Speak(Language language, const std::vector<std::string>& sentences, double pace = 1);

}  // namespace dalomi::baker::sound
