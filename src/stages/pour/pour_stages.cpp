/*
 * Registers PourAndChurn under its class name and leaves the coating stages to
 * RegisterCoatingStages.
 */
#include "stages/pour/pour_stages.h"

#include "core/dish/stage_build.h"
#include "stages/pour/churn/pour_and_churn.h"
#include "stages/pour/coat/coating_stages.h"

namespace dalomi {

void RegisterPourStages() {
  RegisterStage<PourAndChurn>("PourAndChurn");
  RegisterCoatingStages();
}

}  // namespace dalomi
