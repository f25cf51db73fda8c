#pragma once

#include <string>

#include "baker/common/errors.h"
#include "baker/sound/samples.h"

namespace dalomi::baker::sound {

// A score as the instrument bank plays it. The samples ring on past the last bar.
struct Performance {
  Samples samples;
  size_t framesToLastBarLine = 0;
};

// Plays a tune in ABC notation. A fault in it, even a bar of the wrong length, is reported at `source`; at the fault's
// own line when `source` is a whole file.
Performance Perform(const std::string& abc, const Source& source, int channels);

}  // namespace dalomi::baker::sound
