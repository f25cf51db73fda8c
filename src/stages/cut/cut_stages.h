#pragma once

namespace dalomi {

// Registers the classes and components of the cutting stage.
void RegisterCutStages();

}  // namespace dalomi
