/*
 * Brings a world up to its first running scene. StartApp checks the requested scene, registers the
 * component and stage classes through SetUpGame, opens the settings, connects the platform and
 * only then loads a scene through StartScene. The dish in play is shared through MenuState, which
 * StartScene sets before the load.
 */
#include "app/game.h"

#include "core/app/menu_state.h"
#include "core/app/util.h"
#include "core/core_components.h"
#include "core/dish/dish_plan.h"
#include "engine/services/settings_store.h"
#include "shell/platform/app_settings.h"
#include "shell/platform/platform.h"
#include "shell/scenes.h"
#include "stages/boil/boil_stages.h"
#include "stages/cut/cut_stages.h"
#include "stages/finish/finish_stages.h"
#include "stages/pour/pour_stages.h"
#include "stages/prepare/prepare_stages.h"

namespace dalomi {

void SetUpGame(World& world) {
  RegisterCoreComponents();
  RegisterShell();
  RegisterPrepareStages();
  RegisterCutStages();
  RegisterBoilStages();
  RegisterPourStages();
  RegisterFinishStages();

  MenuState::_foodKind = FoodKind::Jajangmyeon;
  MenuState::HIDDENCNT = 0;
  world.buildScenes = {kIntroScene, kPackageMainScene, kConsentScene};
  // The dishes follow the three fixed scenes, so a dish's index is its FoodKind plus 3: Cake is 12
  // and lands at 15.
  for (int kind = 0; kind < kDishCount; ++kind) world.buildScenes.push_back(PlanOf(static_cast<FoodKind>(kind)).name);
}

void StartScene(World& world, const std::string& name) {
  // A scene that is not a dish leaves the dish in play as it was.
  if (const DishPlan* dish = FindPlan(name)) MenuState::_foodKind = dish->foodKind;
  world.LoadScene(name);
}

void StartApp(World& world, const PlatformSetup& setup, const std::string& scene) {
  if (!scene.empty() && !Content::Find("scenes/" + scene))
    throw std::runtime_error("there is no scene called " + scene);
  SetUpGame(world);
  std::filesystem::create_directories(setup.dataFolder);
  // Must come before Util is used below, because Util's Init reads the sound setting from
  // world.settings.
  world.settings = OpenAppSettings(setup.dataFolder, world.applicationId);
  Platform::Get().Connect(setup);
  // For scenes that are started directly, without the start-up scene that settles the language.
  Util::getInstance().is_korean = world.settings->GetInt(PlayerPrefsName::ISKOREAN, Platform::Get().IsSystemKorean());
  StartScene(world, scene.empty() ? StartUpScene() : scene);
}

}  // namespace dalomi
