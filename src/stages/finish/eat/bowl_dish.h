#pragma once

#include <vector>

#include "core/dish/dish_kinds.h"
#include "engine/base/math.h"

namespace dalomi {

// How one dish is eaten a mouthful at a time.
struct BowlDish {
  GameMode dish;
  // A template in Prefab/Eat, whose first children are the items.
  const char* panel;
  std::vector<int> bitesPerItem;
  // How near an item the finger takes from it.
  float reach = 100;
  // Food is eaten within `biteReach` of the point this far from the eater's origin.
  Vec2 mouthOffset{0, -50};
  float biteReach = 75;
  // The eater's animations.
  int bite = 5;
  int happy = 6;
  float munchVolume = 1;
  // The tool's picture for each bite in turn; if empty, that of the item.
  std::vector<int> toolPictures{};
  // Each item gets a topping first, and its picture 0 is the plain one.
  bool isTopped = false;
};

// Throws for a dish that is eaten from a plate.
const BowlDish& BowlDishOf(GameMode dish);

}  // namespace dalomi
