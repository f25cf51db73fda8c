/*
 * Picks the opening and the menu scene by whether the running app is the package, and registers
 * the shell's components by name. Both choices read appInfo from Util on each call, so it must be
 * filled in before they are asked.
 */
#include "shell/scenes.h"

#include "core/app/util.h"
#include "shell/menu/dish_shelf.h"
#include "shell/menu/hidden_animation.h"
#include "shell/menu/main_scene.h"
#include "shell/menu/package_scene_manager.h"
#include "shell/startup/privacy_policy.h"
#include "shell/startup/start_up.h"
#include "shell/widgets/layout.h"
#include "shell/widgets/parent_gate.h"

namespace dalomi {

std::string StartUpScene() { return Util::getInstance().appInfo.IsPackage() ? kIntroScene : kSplashScene; }

std::string MainMenuScene() { return Util::getInstance().appInfo.IsPackage() ? kPackageMainScene : kLiteMainScene; }

// The strings are the names that scene data uses, so this has to run before a scene with these
// components is loaded.
void RegisterShell() {
  RegisterComponent<ByLanguage>("ByLanguage");
  RegisterComponent<DishShelf>("DishShelf");
  RegisterComponent<EdgeAnchor>("EdgeAnchor");
  RegisterComponent<HiddenAnimation>("HiddenAnimation");
  RegisterComponent<IntroVideo>("IntroVideo");
  RegisterComponent<MainScene>("MainScene");
  RegisterComponent<PackageSceneManager>("PackageSceneManager");
  RegisterComponent<ParentGate>("ParentGate");
  RegisterComponent<PrivacyPolicyPopup>("PrivacyPolicyPopup");
  RegisterComponent<SampleScene>("SampleScene");
  RegisterComponent<SplashScene>("SplashScene");
}

}  // namespace dalomi
