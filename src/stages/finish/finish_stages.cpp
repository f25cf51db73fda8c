#include "stages/finish/finish_stages.h"

#include "core/dish/stage_build.h"

namespace dalomi {

void RegisterFinishStages() {}

}  // namespace dalomi
