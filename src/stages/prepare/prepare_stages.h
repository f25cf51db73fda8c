#pragma once

namespace dalomi {

// Registers the classes and components of the preparation stages: the shelf, washing, rice, gimbap, blender and ice.
void RegisterPrepareStages();

}  // namespace dalomi
