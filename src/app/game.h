#pragma once

#include <string>

#include "engine/scene/world.h"

namespace dalomi {

// The one place that makes the game's scenes, components and stage classes known to a world.
void SetUpGame(World& world);
// Starts a scene by name; a dish as the menu would start it.
void StartScene(World& world, const std::string& name);

}  // namespace dalomi
