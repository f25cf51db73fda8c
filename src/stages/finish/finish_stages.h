#pragma once

namespace dalomi {

// Registers the classes and components of the baking, freezing, decorating and eating stages.
void RegisterFinishStages();

}  // namespace dalomi
