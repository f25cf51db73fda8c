/*
 * Registers the Cut class as a stage under the name "Cut".
 */
#include "stages/cut/cut_stages.h"

#include "core/dish/stage_build.h"
#include "stages/cut/cut.h"

namespace dalomi {

void RegisterCutStages() { RegisterStage<Cut>("Cut"); }

}  // namespace dalomi
