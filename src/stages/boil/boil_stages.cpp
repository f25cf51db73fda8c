#include "stages/boil/boil_stages.h"

#include "core/dish/stage_build.h"

namespace dalomi {

void RegisterBoilStages() {}

}  // namespace dalomi
