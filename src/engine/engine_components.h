#pragma once

namespace dalomi {

// Makes the scene layer's own components known to templates.
void RegisterEngineComponents();

}  // namespace dalomi
