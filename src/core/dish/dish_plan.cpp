/*
 * Holds the fixed table of dishes and the look-ups into it. The table is built on the first call
 * of AllDishPlans and is const from then on, so the references and pointers given out stay valid
 * while the program runs. Row order carries meaning: Mode works out a dish's GameMode from its
 * row, and PlanOf(GameMode) turns a GameMode back into a row, so moving a row changes both. The
 * look-ups by FoodKind and by name search the rows and do not depend on their order.
 */
#include "core/dish/dish_plan.h"

#include <algorithm>

namespace dalomi {
namespace {

// Works on a copy and changes only the flag, so Again({Boil, Boil_Two}) keeps its type and
// variant. The flag is set by hand, not worked out from earlier stages: CurryRice flags its only
// Boil, while the second Boil of Pasta has no flag.
StagePlan Again(StagePlan stage) {
  stage.isSecondPlay = true;
  return stage;
}

}  // namespace

const std::vector<DishPlan>& AllDishPlans() {
  using enum GameType;
  using enum SubCharacter;
  // GameType and SubGameType both have a None, so a using enum for SubGameType as well would clash
  // in this scope. The variants that the table needs are named one by one instead.
  constexpr auto Boil_One = SubGameType::Boil_One, Boil_Two = SubGameType::Boil_Two, Boil_Three = SubGameType::Boil_Three,
    Eat_Prepare = SubGameType::Eat_Prepare, Eatting = SubGameType::Eatting, Eat_Cutting = SubGameType::Eat_Cutting,
    Make_Rice = SubGameType::Make_Rice, Make_Gimbab = SubGameType::Make_Gimbab,
    Deco_Whipped = SubGameType::Deco_Whipped, DecoBack_Three = SubGameType::DecoBack_Three;
  // A stage written as {Cut} takes the defaults, variant None and no second play. The opening and
  // the ending are not listed: Cake has 6 stages here, so StageCount gives 8, with the opening as
  // 0 and the ending as 7. The name is also a key, which the driver uses for the dish's data,
  // narration and atlas pages.
  static const std::vector<DishPlan> kPlans = {
      {"Cake", FoodKind::Cake, Sorva, {{PrepareFood}, {PourAndChurn}, {Oven}, Again({PourAndChurn}), {Deco, Deco_Whipped}, {Eat, Eat_Cutting}}},
      {"Gimbab", FoodKind::Gimbab, Jusk, {{PrepareFood}, {MakeRice, Make_Rice}, {Cut}, {Boil, Boil_Three}, {MakeRice, Make_Gimbab}, Again({Cut}), {Deco}, {Eat}}},
      {"UhmukUdong", FoodKind::UhmukUdong, Bexil, {{PrepareFood}, {Cut}, {Boil, Boil_One}, {PourAndChurn}, Again({Cut}), {Boil, Boil_Two}, {Deco}, {Eat}}},
      {"IceFlake", FoodKind::IceFlake, Dalomi, {{PrepareFood}, {Wash}, {Cut}, {PourAndChurn}, {Freeze}, {Boil, Boil_Two}, {Mix}, {Deco}, {Eat}}},
      {"SpicyChicken", FoodKind::SpicyChicken, Wumo, {{PrepareFood}, {Wash}, {Cut}, {PourAndChurn}, {Powder}, {Boil, Boil_Three}, Again({PourAndChurn}), Again({Boil, Boil_Two}), {Eat, Eat_Prepare}}},
      {"TTeokbokki", FoodKind::TTeokbokki, Dalomi, {{PrepareFood}, {Wash}, {Cut}, {Boil, Boil_One}, {PourAndChurn}, {Boil, Boil_Two}, {Eat, Eat_Prepare}}},
      {"Croquette", FoodKind::Croquette, Wumo, {{PrepareFood}, {Cut}, {Boil, Boil_Two}, Again({Cut}), {Boil, Boil_One}, {PourAndChurn}, {Powder}, Again({Boil, Boil_Three}), {Eat, Eat_Prepare}}},
      {"Pasta", FoodKind::Pasta, Jusk, {{PrepareFood}, {Cut}, {Wash}, {Boil, Boil_One}, {Boil, Boil_Two}, {Deco}, {Eat}}},
      {"BibimNoodle", FoodKind::BibimNoodle, Sorva, {{PrepareFood}, {Cut}, {Boil, Boil_One}, {PourAndChurn}, Again({Boil, Boil_One}), {Wash}, Again({PourAndChurn}), {Deco}, {Eat, Eatting}}},
      {"CurryRice", FoodKind::CurryRice, Dalomi, {{PrepareFood}, {MakeRice, Make_Rice}, {Wash}, {Cut}, Again({Boil, Boil_Two}), {Deco}, {Eat}}},
      {"Pizza", FoodKind::Pizza, Sorva, {{PrepareFood}, {PourAndChurn}, {Cut}, {Wash}, Again({Cut}), Again({PourAndChurn}), {Oven}, {Eat, Eat_Cutting}}},
      {"Ramen", FoodKind::Ramen, Wumo, {{PrepareFood}, {Wash}, {Cut}, {Boil, Boil_One}, {Boil, Boil_Two}, Again({Boil, Boil_Two}), Again({Boil, Boil_One}), {Deco}, {Eat, Eatting}}},
      {"FishGrill", FoodKind::FishGrill, Jusk, {{PrepareFood}, {Wash}, {Cut}, {PourAndChurn}, Again({PourAndChurn}), {Oven}, {Eat}}},
      {"Cookie", FoodKind::Cookie, Wumo, {{PrepareFood}, {PourAndChurn}, {Cut}, {Oven}, {Boil, Boil_Two}, {Deco}, {Eat, Eatting}}},
      {"Risotto", FoodKind::Risotto, Bexil, {{PrepareFood}, {MakeRice, Make_Rice}, {Cut}, {Boil, Boil_Two}, {Deco}, {Eat}}},
      {"Omurice", FoodKind::Omurice, Wumo, {{PrepareFood}, {MakeRice, Make_Rice}, {Cut}, {PourAndChurn}, {Boil, Boil_Two}, Again({Boil, Boil_Two}), {Deco}, {Eat}}},
      {"ApplePie", FoodKind::ApplePie, Jusk, {{PrepareFood}, {PourAndChurn}, {Wash}, {Cut}, {Boil, Boil_Two}, {Deco}, {Oven}, {Eat, Eat_Cutting}}},
      {"LunchBox", FoodKind::LunchBox, Sorva, {{PrepareFood}, {MakeRice, Make_Rice}, {Wash}, {Cut}, {PourAndChurn}, {Powder}, {Boil, Boil_Three}, {Deco}, {Eat}}},
      {"Hamburger", FoodKind::Hamburger, Dalomi, {{PrepareFood}, {Wash}, {Cut}, {Boil, Boil_Three}, {Deco}, {Eat, Eatting}}},
      {"Icecream", FoodKind::Icecream, Wumo, {{PrepareFood}, {PourAndChurn}, {Wash}, {Mix}, {Boil, Boil_Two}, {Freeze}, {Deco, DecoBack_Three}, {Eat, Eatting}}},
      {"Jajangmyeon", FoodKind::Jajangmyeon, Dalomi, {{PrepareFood}, {Cut}, {Boil, Boil_Three}, Again({Boil, Boil_Two}), {Boil, Boil_One}, {Deco}, {Eat}}},
      {"Candy", FoodKind::Candy, Bexil, {{PrepareFood}, {Cut}, {Mix}, {Boil, Boil_Two}, {Powder}, {Freeze}, {Eat}}},
      {"Donut", FoodKind::Donut, Sorva, {{PrepareFood}, {PourAndChurn}, {Powder}, {Oven}, Again({PourAndChurn}), {Deco}, {Eat, Eatting}}},
      {"Sandwich", FoodKind::Sandwich, Wumo, {{PrepareFood}, {Wash}, {Cut}, {Boil, Boil_Three}, {PourAndChurn}, {Deco}, {Eat, Eatting}}},
      {"Hotdog", FoodKind::Hotdog, Jusk, {{PrepareFood}, {PourAndChurn}, {Cut}, Again({Cut}), {Powder}, {Boil, Boil_Three}, {Eat, Eat_Prepare}}},
      {"Mandu", FoodKind::Mandu, Dalomi, {{PrepareFood}, {Cut}, {PourAndChurn}, Again({PourAndChurn}), Again({Cut}), {Powder}, {Boil, Boil_Three}, {Eat, Eatting}}},
      {"Zzambbong", FoodKind::Zzambbong, Sorva, {{PrepareFood}, {Wash}, {Cut}, {Boil, Boil_Two}, Again({Boil, Boil_One}), {Deco}, {Eat}}},
      {"Macarong", FoodKind::Macarong, Sorva, {{PrepareFood}, {PourAndChurn}, {Powder}, {Oven}, Again({PourAndChurn}), Again({Powder}), {Deco}, {Eat, Eatting}}},
      {"Shusi", FoodKind::Shusi, Bexil, {{PrepareFood}, {Cut}, {MakeRice, Make_Rice}, {PourAndChurn}, {Powder}, {Deco}, {Eat, Eatting}}},
      {"FishBread", FoodKind::FishBread, Jusk, {{PrepareFood}, {PourAndChurn}, {Boil, Boil_One}, Again({PourAndChurn}), {Boil, Boil_Two}, {Boil, Boil_Three}, {Eat, Eatting}}},
  };
  return kPlans;
}

// The row comes from the object's own address, so this holds only for a plan inside the table, not
// for a copy. The first row gives 0 + 1 = 1.
GameMode DishPlan::Mode() const { return static_cast<GameMode>(this - AllDishPlans().data() + 1); }

// GameMode counts from 1 here. A value outside the table, such as 0, makes at() throw
// std::out_of_range.
const DishPlan& PlanOf(GameMode dish) { return AllDishPlans().at(static_cast<int>(dish) - 1); }

const DishPlan& PlanOf(FoodKind dish) {
  const auto& plans = AllDishPlans();
  // With no match, find gives end(), the offset equals the size, and at() throws instead of
  // reading past the last row.
  return plans.at(std::ranges::find(plans, dish, &DishPlan::foodKind) - plans.begin());
}

// The match is exact, letter case included. An unknown name gives null, where the PlanOf calls
// throw.
const DishPlan* FindPlan(std::string_view name) {
  const auto found = std::ranges::find(AllDishPlans(), name, &DishPlan::name);
  return found == AllDishPlans().end() ? nullptr : &*found;
}

}  // namespace dalomi
