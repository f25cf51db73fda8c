#pragma once

namespace dalomi {

inline constexpr int kDishCount = 30;

// The dish number. It begins sprite names, and less one it is the row of most per-dish tables.
enum class GameMode {
  Cake = 1,
  Gimbab,
  UhmukUdong,
  IceFlake,
  SpicyChicken,
  TTeokbokki,
  Croquette,
  Pasta,
  BibimNoodle,
  CurryRice,
  Pizza,
  Ramen,
  FishGrill,
  Cookie,
  Risotto,
  Omurice,
  ApplePie,
  LunchBox,
  Hamburger,
  Icecream,
  Jajangmyeon,
  Candy,
  Donut,
  Sandwich,
  Hotdog,
  Mandu,
  Zzambbong,
  Macarong,
  Shusi,
  FishBread
};

// The menu's numbering of the same dishes. A dish's scene has its name, and the build index of this number plus three.
enum class FoodKind {
  Package = -1,
  Jajangmyeon,
  Candy,
  Donut,
  Sandwich,
  Hotdog,
  Mandu,
  Zzambbong,
  Macarong,
  Shusi,
  FishBread,
  BibimNoodle,
  Ramen,
  Cake,
  Pizza,
  TTeokbokki,
  Icecream,
  IceFlake,
  Gimbab,
  UhmukUdong,
  SpicyChicken,
  CurryRice,
  ApplePie,
  LunchBox,
  Hamburger,
  Pasta,
  Omurice,
  Cookie,
  Croquette,
  FishGrill,
  Risotto
};

enum class GameType {
  None,
  PrepareFood,
  Cut,
  Wash,
  Oven,
  PourAndChurn,
  Mix,
  Boil,
  Freeze,
  MakeRice,
  Deco,
  Eat,
  Dough,
  Powder
};

enum class SubGameType {
  None,
  Boil_One,
  Boil_Two,
  Boil_Three,
  Eat_Prepare,
  Eatting,
  DecoBack_Three,
  Make_Rice,
  Make_Gimbab,
  Deco_Whipped,
  Deco_Sticker,
  Eat_Cutting
};

enum class SubCharacter { Dalomi, Wumo, Bexil, Jusk, Sorva };

// Stage numbers are counted with, so this one converts to int.
enum GameStage : int {
  Opening,
  Level_1,
  Level_2,
  Level_3,
  Level_4,
  Level_5,
  Level_6,
  Level_7,
  Level_8,
  Level_9,
  Level_10
};

// Whether `value` is one of the others: IsAnyOf(dish, GameMode::Cake, GameMode::Pizza).
template <class T, class... Others>
constexpr bool IsAnyOf(const T& value, const Others&... others) {
  return ((value == others) || ...);
}

}  // namespace dalomi
