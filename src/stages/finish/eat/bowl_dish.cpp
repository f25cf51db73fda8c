/*
 * Keeps the table of dishes eaten by the mouthful and finds a dish's entry in it. Eat_icecream
 * takes a pointer to the entry once and reads it through the whole stage, which works because the
 * table is static. The bite counts set both how long each item lasts and when the meal ends.
 */
#include "stages/finish/eat/bowl_dish.h"

namespace dalomi {

const BowlDish& BowlDishOf(GameMode dish) {
  using enum GameMode;
  // Where `toolPictures` is given, it needs a number for each bite of the dish, as Eat_icecream
  // indexes it unchecked: LunchBox has 6 bites and 6 pictures.
  static const std::vector<BowlDish> kDishes = {
      {.dish = Gimbab, .panel = "Eat_Gimbab", .bitesPerItem = {3, 3, 2}, .munchVolume = 0.35F},
      {.dish = UhmukUdong, .panel = "Eat_UhmukUdong", .bitesPerItem = {3, 4}},
      {.dish = IceFlake, .panel = "Eat_IceFlake", .bitesPerItem = {6}},
      {.dish = Pasta, .panel = "Eat_Pasta", .bitesPerItem = {3, 4}},
      {.dish = BibimNoodle, .panel = "Eat_BibimNoodle", .bitesPerItem = {3, 4}},
      {.dish = CurryRice, .panel = "Eat_CurryRice", .bitesPerItem = {3, 4}},
      {.dish = Ramen, .panel = "Eat_Ramen", .bitesPerItem = {3, 4}},
      {.dish = FishGrill,
       .panel = "Eat_FishGrill",
       .bitesPerItem = {3, 3, 4},
       .mouthOffset = {-15, 25},
       .biteReach = 50},
      {.dish = Risotto, .panel = "Eat_Risotto", .bitesPerItem = {3, 4}},
      {.dish = Omurice, .panel = "Eat_Omurice", .bitesPerItem = {3, 3}},
      {.dish = LunchBox,
       .panel = "Eat_LunchBox",
       .bitesPerItem = {6},
       .reach = 150,
       .mouthOffset = {-15, 25},
       .biteReach = 50,
       .toolPictures = {1, 2, 1, 2, 3, 3}},
      {.dish = Icecream, .panel = "Eat_icecream", .bitesPerItem = {3, 3, 3}},
      {.dish = Jajangmyeon, .panel = "Eat_Jajangmyeon", .bitesPerItem = {3, 6}},
      {.dish = Candy,
       .panel = "Eat_Candy",
       .bitesPerItem = {3, 3, 3},
       .mouthOffset = {0, -25},
       .biteReach = 25,
       .bite = 8,
       .happy = 9},
      {.dish = Hotdog,
       .panel = "Eat_Hotdog",
       .bitesPerItem = {2, 2, 2},
       .mouthOffset = {0, -25},
       .bite = 7,
       .happy = 8,
       .isTopped = true},
      {.dish = Mandu, .panel = "Eat_Mandu", .bitesPerItem = {3, 5}, .bite = 3, .happy = 4},
      {.dish = Zzambbong, .panel = "Eat_Zzambbong", .bitesPerItem = {3, 5}},
  };
  // For a dish that is not listed, `find` gives the end, so the index equals the table's size and
  // `at` throws.
  return kDishes.at(std::ranges::find(kDishes, dish, &BowlDish::dish) - kDishes.begin());
}

}  // namespace dalomi
