/*
 * Binds six stage classes to text keys spelt like their class names. Class and key are given
 * separately, so renaming a class does not change its key, and a further stage needs its own call.
 */
#include "stages/pour/coat/coating_stages.h"

#include "core/dish/stage_build.h"
#include "stages/pour/coat/pour_and_churn_pizza.h"
#include "stages/pour/coat/powder.h"
#include "stages/pour/coat/powder_candy.h"
#include "stages/pour/coat/powder_croquette.h"
#include "stages/pour/coat/powder_donut.h"
#include "stages/pour/coat/powder_shusi.h"

namespace dalomi {

void RegisterCoatingStages() {
  RegisterStage<PourAndChurn_Pizza>("PourAndChurn_Pizza");
  RegisterStage<Powder>("Powder");
  RegisterStage<Powder_candy>("Powder_candy");
  RegisterStage<Powder_croquette>("Powder_croquette");
  RegisterStage<Powder_donut>("Powder_donut");
  RegisterStage<Powder_shusi>("Powder_shusi");
}

}  // namespace dalomi
