#pragma once

#include <string>
#include <vector>

#include "engine/base/data.h"

namespace dalomi {

// What a dish scene tells its stages, from data/dishes/. The keys there are these names without the underscore.
// Every scene gets its own copy, so a stage may change it.
struct DishData {
  void ReadDishData(const std::string& dish);

  std::string characterStr;

  int _isNextFoodNum = 0;
  std::vector<Vec2> _washFoodPos;
  std::vector<Vec2> _washDustPos;
  std::vector<int> _makeRiceStyle;

  std::vector<int> _pourStyle;
  std::vector<int> _pourSize;
  float _shakeScale = 0;

  std::vector<int> _eatStyle;
  bool handEat = false;
  int _decoMaxLevel = 1;
  std::vector<Vec2> _decoPosList;
  int _decoStyle = 0;

  // All of it, for a stage's own further keys.
  Data dishData;
};

}  // namespace dalomi
