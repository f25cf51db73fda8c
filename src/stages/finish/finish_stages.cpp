/*
 * Ties five stage classes to text names. The names are separate literals, so renaming a class
 * leaves its registered name as it was.
 */
#include "stages/finish/finish_stages.h"

#include "core/dish/stage_build.h"
#include "stages/finish/deco.h"
#include "stages/finish/eat/eat_icecream.h"
#include "stages/finish/eat/eat_ttekbokki.h"
#include "stages/finish/freeze.h"
#include "stages/finish/oven.h"

namespace dalomi {

void RegisterFinishStages() {
  RegisterStage<Eat_ttekbokki>("Eat_ttekbokki");
  RegisterStage<Eat_icecream>("Eat_icecream");
  RegisterStage<Oven>("Oven");
  RegisterStage<Freeze>("Freeze");
  RegisterStage<Deco>("Deco");
}

}  // namespace dalomi
