#include "stages/pour/pour_stages.h"

#include "core/dish/stage_build.h"

namespace dalomi {

void RegisterPourStages() {}

}  // namespace dalomi
