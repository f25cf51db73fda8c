#pragma once

#include "playthrough/player.h"

namespace dalomi {

// One spell of what a toddler does instead of the task: wild taps, scribbles, letting go, idling, pausing.
void MakeMischief(Player& player);
// Answers the pause popup with No, if it is open.
void CarryOn(Player& player);

}  // namespace dalomi
