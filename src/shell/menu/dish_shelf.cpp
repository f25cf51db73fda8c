#include "shell/menu/dish_shelf.h"

#include "engine/scene/world.h"

namespace dalomi {

void DishShelf::OnUpdate() {
  const float room = World::Get().screen.VisibleWorld().max.x - Owner()->WorldPosition().x;
  range.min.x = room - _length;
  if (Input::Pressed()) velocity = {0, 0};
  ScrollView::OnUpdate();
}

}  // namespace dalomi
