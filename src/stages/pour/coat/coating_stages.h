#pragma once

namespace dalomi {

// Registers the pizza's topping stage and the five coating stages.
void RegisterCoatingStages();

}  // namespace dalomi
