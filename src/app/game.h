#pragma once

#include <string>

#include "engine/scene/world.h"

namespace dalomi {

struct PlatformSetup;

// The one place that makes the game's scenes, components and stage classes known to a world.
void SetUpGame(World& world);
// Starts a scene by name; a dish as the menu would start it.
void StartScene(World& world, const std::string& name);

// Sets a new world up as the app that its identifier names, with its stored settings and its ways out, and starts it:
// at `scene`, or without one where that app begins. Throws if there is no such scene.
void StartApp(World& world, const PlatformSetup& setup, const std::string& scene);

}  // namespace dalomi
