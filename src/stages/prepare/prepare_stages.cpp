/*
 * Registers six stage classes and one component, each under a string spelled exactly like its
 * class, underscore included; Water goes through the component call because it is a Behaviour put
 * on each drop and not a stage.
 */
#include "stages/prepare/prepare_stages.h"

#include "core/dish/stage_build.h"
#include "stages/prepare/make_gimbob.h"
#include "stages/prepare/make_rice.h"
#include "stages/prepare/mix.h"
#include "stages/prepare/mix_ice_flake.h"
#include "stages/prepare/prepare_food.h"
#include "stages/prepare/wash.h"
#include "stages/prepare/water.h"

namespace dalomi {

void RegisterPrepareStages() {
  RegisterStage<MakeGimbob>("MakeGimbob");
  RegisterStage<MakeRice>("MakeRice");
  RegisterStage<Mix>("Mix");
  RegisterStage<Mix_IceFlake>("Mix_IceFlake");
  RegisterStage<PrepareFood>("PrepareFood");
  RegisterStage<Wash>("Wash");
  RegisterComponent<Water>("Water");
}

}  // namespace dalomi
