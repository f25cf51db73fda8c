/*
 * Reads the settings common to everything drawn, and carries local bounds into the world.
 */
#include "engine/scene/visual.h"

#include "engine/scene/object.h"

namespace dalomi {

void Visual::Configure(const Data& properties) {
  SetColor(properties.Get("colour", _color));
  // Comes after the colour, whose own alpha is the default here.
  SetAlpha(properties.Get("alpha", _color.a));
  properties.Read("order", order);
}

Rect Visual::WorldBounds() const { return Owner()->ToWorld() * LocalBounds(); }

}  // namespace dalomi
