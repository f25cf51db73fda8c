#pragma once

namespace dalomi {

// Makes the components of the sound and core layers known to templates and scenes.
void RegisterCoreComponents();

}  // namespace dalomi
