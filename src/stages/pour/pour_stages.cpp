#include "stages/pour/pour_stages.h"

#include "core/dish/stage_build.h"
#include "stages/pour/coat/coating_stages.h"

namespace dalomi {

void RegisterPourStages() { RegisterCoatingStages(); }

}  // namespace dalomi
