#pragma once

#include <SDL.h>

#include "engine/graphics/pixels.h"

namespace dalomi {

// Takes the surface and frees it.
std::optional<Pixels> PixelsOf(SDL_Surface* surface);
void Premultiply(Pixels& pixels);

}  // namespace dalomi
