#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "core/app/util.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/window.h"
#include "engine/services/desktop.h"
#include "engine/services/settings_store.h"

namespace dalomi {
namespace {

struct Options {
  bool isFullscreen = false;
  bool isVerbose = false;
  std::filesystem::path dataDir;
  std::string appId = kPackageAppId;
  std::string scene;
};

std::filesystem::path StandardDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const std::filesystem::path base =
      data_home && *data_home ? data_home : std::string(home ? home : ".") + "/.local/share";
  return base / "dalomi-kitchen";
}

void Play(const Options& options) {
  if (options.isVerbose) Log::PrintFrom(Log::Level::Debug);
  if (!Content::IsBaked()) throw std::runtime_error("there is no baked content in " + Content::Folder().string());
  World world(std::random_device{}());
  SetUpGame(world);
  const std::string scene = options.scene.empty() ? world.buildScenes.front() : options.scene;
  if (!Content::Find("scenes/" + scene)) throw std::runtime_error("there is no scene called " + scene);

  Window window({.title = "Dalomi's Kitchen", .isFullscreen = options.isFullscreen});
  std::filesystem::create_directories(options.dataDir);
  world.settings = std::make_unique<SettingsStore>(options.dataDir / "settings.json");
  world.applicationId = options.appId;
  Util::getInstance().is_korean = world.settings->GetInt(PlayerPrefsName::ISKOREAN, SystemLanguage() == "korean");
  StartScene(world, scene);
  RunGameLoop(world, window);
}

}  // namespace
}  // namespace dalomi

int main(int argc, char** argv) try {
  dalomi::Options options{.dataDir = dalomi::StandardDataFolder()};
  CLI::App app("Dalomi's Kitchen, a cooking game for young children");
  app.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
  app.add_option("--data-dir", options.dataDir, "Where settings and downloads are kept")->capture_default_str();
  app.add_option("--app-id", options.appId, "Which of the apps to be")->capture_default_str();
  app.add_option("--scene", options.scene, "Start at this scene, such as Cake");
  app.add_flag("--verbose", options.isVerbose, "Print the debug log");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  }
  dalomi::Play(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "dalomi-kitchen: %s\n", error.what());
  return EXIT_FAILURE;
}
