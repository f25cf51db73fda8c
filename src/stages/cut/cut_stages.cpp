#include "stages/cut/cut_stages.h"

#include "core/dish/stage_build.h"

namespace dalomi {

void RegisterCutStages() {}

}  // namespace dalomi
