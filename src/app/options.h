#pragma once

#include <optional>

#include "shell/platform/platform.h"

namespace dalomi {

// What the command line, and the settings file that it names, ask for.
struct Options {
  bool isFullscreen = false;
  bool isVerbose = false;
  std::string appId = kPackageAppId;
  std::string scene;
  PlatformSetup platform;
};

// Nothing if the help was asked for, and printed. Throws with one clear line on a bad option.
std::optional<Options> ReadOptions(int argc, const char* const* argv);

}  // namespace dalomi
