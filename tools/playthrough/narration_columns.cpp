/*
 * Finds the narration column where a stage's lines begin. Stage 0 begins at column 0, the last
 * stage takes the last column of the narration table, and the stages between read a fixed list
 * kept for each dish.
 */
#include "playthrough/narration_columns.h"

#include <map>

#include "engine/base/content.h"

namespace dalomi {

int FirstNarrationColumn(const DishPlan& dish, int stage) {
  // From stage 1 on.
  static const std::map<std::string, std::vector<int>> kColumns = {
      {"Cake", {1, 2, 11, 13, 17, 19}},
      {"Gimbab", {1, 2, 7, 12, 18, 24, 25, 26}},
      {"UhmukUdong", {1, 2, 6, 11, 16, 19, 26, 27}},
      {"IceFlake", {1, 2, 3, 7, 12, 13, 18, 20, 21}},
      {"SpicyChicken", {1, 2, 3, 6, 10, 13, 16, 22, 27}},
      {"TTeokbokki", {1, 2, 3, 8, 13, 19, 27}},
      {"Croquette", {1, 2, 6, 10, 12, 17, 22, 30, 34}},
      {"Pasta", {1, 2, 7, 8, 14, 24, 25}},
      {"BibimNoodle", {1, 2, 7, 12, 20, 26, 27, 30, 31}},
      {"CurryRice", {1, 2, 7, 8, 14, 18, 19}},
      {"Pizza", {1, 2, 8, 10, 11, 15, 20, 22}},
      {"Ramen", {1, 2, 3, 7, 12, 16, 22, 28, 29}},
      {"FishGrill", {1, 2, 3, 10, 17, 23, 26}},
      {"Cookie", {1, 2, 10, 12, 14, 18, 19}},
      {"Risotto", {1, 2, 7, 12, 19, 20}},
      {"Omurice", {1, 2, 7, 12, 15, 22, 27, 28}},
      {"ApplePie", {1, 2, 9, 10, 11, 15, 16, 18}},
      {"LunchBox", {1, 2, 7, 8, 11, 14, 17, 23, 24}},
      {"Hamburger", {1, 2, 3, 7, 15, 16}},
      {"Icecream", {1, 2, 7, 8, 9, 13, 14, 15}},
      {"Jajangmyeon", {1, 2, 7, 11, 16, 22, 23}},
      {"Candy", {1, 2, 4, 8, 21, 25, 26}},
      {"Donut", {1, 2, 10, 11, 13, 18, 19}},
      {"Sandwich", {1, 2, 3, 8, 15, 18, 19}},
      {"Hotdog", {1, 2, 9, 10, 12, 14, 20}},
      {"Mandu", {1, 2, 7, 13, 18, 20, 24, 32}},
      {"Zzambbong", {1, 2, 3, 8, 15, 21, 22}},
      {"Macarong", {1, 2, 9, 10, 12, 17, 20, 21}},
      {"Shusi", {1, 2, 7, 12, 18, 22, 23}},
      {"FishBread", {1, 2, 10, 15, 20, 25, 32}},
  };
  // Tested before the list is read, so the last stage needs no entry there. The English row gives
  // the length whatever language is played: with 30 entries the result is 29.
  if (stage == dish.StageCount() - 1) return Content::Require("tables/narration")["en"][dish.name].Size() - 1;
  // The lists leave out stage 0, hence the shift by one: stage 3 of Cake reads index 2, which is
  // 11. A dish or stage that is not listed throws std::out_of_range.
  return stage == 0 ? 0 : kColumns.at(dish.name).at(stage - 1);
}

}  // namespace dalomi
