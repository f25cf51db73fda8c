#pragma once

#include <string>

#include "core/app/menu_state.h"

namespace dalomi {

inline constexpr char kIntroScene[] = "0.Intro";
inline constexpr char kSplashScene[] = "0.Splash";
inline constexpr char kConsentScene[] = "2.Privacy";

// These two depend on which app is running.
std::string StartUpScene();
std::string MainMenuScene();

// Lets the shell's scenes and templates use its components.
void RegisterShell();

}  // namespace dalomi
