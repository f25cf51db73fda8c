/*
 * Turns the command line into a running game: options are read, the world is started with its
 * first scene, then the window opens and the loop runs. A std::exception from these steps ends as
 * one line on stderr and a failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "app/options.h"
#include "engine/engine.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/window.h"

namespace dalomi {
namespace {

void Play(const Options& options) {
  if (options.isVerbose) Log::PrintFrom(Log::Level::Debug);
  if (!Content::IsBaked()) throw std::runtime_error("there is no baked content in " + Content::Folder().string());
  World world(std::random_device{}());
  world.applicationId = options.appId;
  StartApp(world, options.platform, options.scene);
  Window window({.title = "Dalomi's Kitchen", .isFullscreen = options.isFullscreen});
  RunGameLoop(world, window);
}

}  // namespace
}  // namespace dalomi

int main(int argc, char** argv) try {
  // An empty result means that the help was printed, which counts as success.
  if (const auto options = dalomi::ReadOptions(argc, argv)) dalomi::Play(*options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "dalomi-kitchen: %s\n", error.what());
  return EXIT_FAILURE;
}
