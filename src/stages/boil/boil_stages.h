#pragma once

namespace dalomi {

// Registers the classes and components of the pot, pan and grill stages.
void RegisterBoilStages();

}  // namespace dalomi
