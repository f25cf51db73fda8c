#pragma once

namespace dalomi {

// Registers the classes and components of the pouring, churning and coating stages.
void RegisterPourStages();

}  // namespace dalomi
