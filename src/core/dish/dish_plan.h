#pragma once

#include <string>
#include <vector>

#include "core/dish/dish_kinds.h"

namespace dalomi {

struct StagePlan {
  GameType type = GameType::None;
  SubGameType variant = SubGameType::None;
  bool isSecondPlay = false;
};

// What a dish is cooked through. Stage 0 is its opening, stage n is `stages[n - 1]`, and the ending follows them.
struct DishPlan {
  GameMode Mode() const;
  int StageCount() const { return static_cast<int>(stages.size()) + 2; }
  // Null for the opening and the ending.
  const StagePlan* Stage(int number) const {
    return number >= 1 && number < StageCount() - 1 ? &stages[number - 1] : nullptr;
  }

  std::string name;
  FoodKind foodKind;
  SubCharacter character;
  std::vector<StagePlan> stages;
};

// In GameMode order.
const std::vector<DishPlan>& AllDishPlans();
const DishPlan& PlanOf(GameMode dish);
const DishPlan& PlanOf(FoodKind dish);
const DishPlan* FindPlan(std::string_view name);

}  // namespace dalomi
