/*
 * Loads the record of one dish by name and copies its common keys into typed fields, so that
 * stages need not look them up themselves.
 */
#include "core/dish/dish_data.h"

#include "engine/base/content.h"

namespace dalomi {

void DishData::ReadDishData(const std::string& dish) {
  // Has to come first, as the reads below all take their values from this record.
  dishData = Content::Require("dishes/" + dish);
  dishData.Read("characterStr", characterStr);
  dishData.Read("isNextFoodNum", _isNextFoodNum);
  dishData.Read("washFoodPos", _washFoodPos);
  dishData.Read("washDustPos", _washDustPos);
  dishData.Read("makeRiceStyle", _makeRiceStyle);
  dishData.Read("pourStyle", _pourStyle);
  dishData.Read("pourSize", _pourSize);
  dishData.Read("shakeScale", _shakeScale);
  dishData.Read("eatStyle", _eatStyle);
  dishData.Read("handEat", handEat);
  dishData.Read("decoMaxLevel", _decoMaxLevel);
  dishData.Read("decoPosList", _decoPosList);
  dishData.Read("decoStyle", _decoStyle);
}

}  // namespace dalomi
