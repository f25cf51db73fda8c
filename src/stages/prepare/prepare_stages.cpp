#include "stages/prepare/prepare_stages.h"

#include "core/dish/stage_build.h"
#include "stages/prepare/prepare_food.h"

namespace dalomi {

void RegisterPrepareStages() { RegisterStage<PrepareFood>("PrepareFood"); }

}  // namespace dalomi
