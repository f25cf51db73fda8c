#include "app/game.h"

#include "core/app/menu_state.h"
#include "core/core_components.h"
#include "core/dish/dish_plan.h"
#include "stages/boil/boil_stages.h"
#include "stages/cut/cut_stages.h"
#include "stages/finish/finish_stages.h"
#include "stages/pour/pour_stages.h"
#include "stages/prepare/prepare_stages.h"

namespace dalomi {

void SetUpGame(World& world) {
  RegisterCoreComponents();
  RegisterPrepareStages();
  RegisterCutStages();
  RegisterBoilStages();
  RegisterPourStages();
  RegisterFinishStages();

  MenuState::_foodKind = FoodKind::Jajangmyeon;
  MenuState::HIDDENCNT = 0;
  world.buildScenes = {"0.Intro", kPackageMainScene, "2.Privacy"};
  for (int kind = 0; kind < kDishCount; ++kind) world.buildScenes.push_back(PlanOf(static_cast<FoodKind>(kind)).name);
}

void StartScene(World& world, const std::string& name) {
  if (const DishPlan* dish = FindPlan(name)) MenuState::_foodKind = dish->foodKind;
  world.LoadScene(name);
}

}  // namespace dalomi
