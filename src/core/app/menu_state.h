#pragma once

#include "core/dish/dish_kinds.h"

namespace dalomi {

inline constexpr const char* kPackageMainScene = "1.PackageMainScene";
inline constexpr const char* kLiteMainScene = "1.LiteMainScene";
inline constexpr int kFirstDishBuildIndex = 3;

// The class-level values of the package menu, PackageSceneManager, which derives from this so that the layers below
// it can share them.
struct MenuState {
  using FoodKind = dalomi::FoodKind;

  // The dish in play.
  static inline FoodKind _foodKind = FoodKind::Jajangmyeon;
  // Button presses towards the menu's hidden animation.
  static inline int HIDDENCNT = 0;
};

}  // namespace dalomi
