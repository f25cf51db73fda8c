#include "stages/boil/boil_stages.h"

#include "core/dish/stage_build.h"
#include "stages/boil/boil.h"
#include "stages/boil/boil_fish_bread.h"

namespace dalomi {

void RegisterBoilStages() {
  RegisterStage<Boil>("Boil");
  RegisterStage<Boil_FishBread>("Boil_FishBread");
}

}  // namespace dalomi
