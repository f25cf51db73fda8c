/*
 * Turns a dish and one stage of its plan into what is needed to build that stage: panel, stage
 * class, atlas, characters and background. StageBuild::For and BackgroundOf work from the same
 * pair but independently, so a new kind of stage has to be considered in both. The class name in
 * the result is a key for AddStage, which calls the function that RegisterStage stored under it.
 * Registration must therefore come first and use exactly the same spelling.
 */
#include "core/dish/stage_build.h"

#include "core/stage/make_food.h"

namespace dalomi {
namespace {

using enum GameMode;
using enum StageBuild::Character;
using enum StageBuild::SecondPlayCall;
using AtlasName = Util::AtlasName;

// Filled at run time and shared by RegisterStage and AddStage, which are the only ones to touch
// it.
std::map<std::string, StageAdder> stageAdders;

// Decides which eating class StageBuild::For names. A dish missing from this list gets
// Eat_icecream, so a new dish eaten from a plate has to be added here.
bool IsEatenFromPlate(GameMode dish) {
  return IsAnyOf(dish, Cake, SpicyChicken, TTeokbokki, Croquette, Pizza, Cookie, ApplePie, Hamburger, Donut, Sandwich,
                 Macarong, Shusi, FishBread);
}

StageBuild PotBuild(GameMode dish, SubGameType variant) {
  // Boil_One has one panel whatever the dish, and is the one pot here whose character idles
  // instead of being left to the stage.
  if (variant == SubGameType::Boil_One)
    return {"Prefab/Boil/Boil", "Boil", AtlasName::BoilAtras, Idling, AfterSetManager};
  const bool is_frying = variant == SubGameType::Boil_Three;
  // This has to come before the general choice of panel, which would give a frying FishBread
  // Boil_3 with the plain Boil class. It also leaves secondPlay at Never, unlike the other pots.
  if (is_frying && dish == FishBread)
    return {"Prefab/Boil/Boil_3", "Boil_FishBread", AtlasName::BoilAtras, LeftToStage};
  // Frying is tested first and outranks the dish: ApplePie gets Boil_3 when frying and Boil_4
  // otherwise. A dish in neither list gets Boil_1 when not frying.
  const int panel = is_frying                                      ? 3
                    : IsAnyOf(dish, IceFlake, CurryRice, ApplePie) ? 4
                    : IsAnyOf(dish, Cookie, Icecream)              ? 2
                                                                   : 1;
  return {fmt::format("Prefab/Boil/Boil_{}", panel), "Boil", AtlasName::BoilAtras, LeftToStage, AfterSetManager};
}

StageBuild CoatingBuild(GameMode dish) {
  struct Coating {
    const char* panel;
    const char* stageClass;
  };
  static const std::map<GameMode, Coating> kCoatings = {
      {SpicyChicken, {"Chicken", "Powder"}},  {LunchBox, {"LunchBox", "Powder"}},
      {Hotdog, {"Hotdog", "Powder"}},         {Croquette, {"Croquette", "Powder_croquette"}},
      {Mandu, {"Mandu", "Powder_croquette"}}, {Candy, {"Candy", "Powder_candy"}},
      {Donut, {"Donut", "Powder_donut"}},     {Macarong, {"Macarong", "Powder_donut"}},
      {Shusi, {"Shusi", "Powder_shusi"}},
  };
  // A dish without a row makes at() throw std::out_of_range, so a plan may give a Powder stage
  // only to the dishes in the table. BakerOf treats Oven stages in the same way.
  const Coating& coating = kCoatings.at(dish);
  return {fmt::format("Prefab/Powder/Powder{}", coating.panel), coating.stageClass, AtlasName::PowderAtlas, Found};
}

// Who bakes each dish that goes in the oven.
std::string BakerOf(GameMode dish) {
  static const std::map<GameMode, std::string> kBakers = {
      {Cake, "sorva"},    {Pizza, "bexil"}, {FishGrill, "jusk"}, {Cookie, "sorva"},
      {ApplePie, "jusk"}, {Donut, "sorva"}, {Macarong, "wumo"},
  };
  return kBakers.at(dish);
}

}  // namespace

StageBuild StageBuild::For(GameMode dish, const StagePlan& stage) {
  // Values left out of a result keep the defaults of StageBuild: an idling character, no
  // second-play call and no guest.
  switch (stage.type) {
    case GameType::PrepareFood:
      return {"Prefab/PrepareFood/PrepareFood", "PrepareFood", AtlasName::PrepareFoodAtlas};
    case GameType::Cut:
      return {"Prefab/Cut/Cut", "Cut", AtlasName::CutAtlas, Idling, BeforeSetManager};
    case GameType::Wash:
      return {"Prefab/Wash/Wash", "Wash", AtlasName::WashAtlas};
    case GameType::Oven:
      return {"Prefab/Oven/Oven", "Oven", AtlasName::OvenAtlas, Idling, Never, BakerOf(dish)};
    case GameType::PourAndChurn:
      // Only the second play of Pizza has its own panel and class. That result makes no
      // second-play call, whereas the general one asks for it after the manager is set.
      if (dish == Pizza && stage.isSecondPlay) {
        return {"Prefab/PourAndChurn/PourAndChurn_Pizza", "PourAndChurn_Pizza", AtlasName::PourAndChurnAtlas};
      }
      return {"Prefab/PourAndChurn/PourAndChurn", "PourAndChurn", AtlasName::PourAndChurnAtlas, Idling,
              AfterSetManager};
    case GameType::Mix:
      if (dish == IceFlake) return {"Prefab/Mix/Mix_IceFlake", "Mix_IceFlake", AtlasName::MixAtlas, IdlingWithSecond};
      return {"Prefab/Mix/Mix", "Mix", AtlasName::MixAtlas, IdlingWithSecond};
    case GameType::Boil:
      return PotBuild(dish, stage.variant);
    case GameType::Freeze:
      return {"Prefab/Freeze/Freeze", "Freeze", AtlasName::FreezeAtlas, LeftToStage};
    case GameType::MakeRice:
      if (stage.variant == SubGameType::Make_Rice)
        return {"Prefab/MakeRice/MakeRice", "MakeRice", AtlasName::MakeRice, Found};
      // Taken for every variant other than Make_Rice. The class name is spelled differently from
      // the panel, and it is the class name that must match the registration.
      return {"Prefab/MakeRice/MakeGimbab", "MakeGimbob", AtlasName::MakeRice, Found};
    case GameType::Deco:
      return {"Prefab/Deco/Deco", "Deco", AtlasName::DecoAtlas};
    case GameType::Eat:
      return {"Prefab/Eat/Eat", IsEatenFromPlate(dish) ? "Eat_ttekbokki" : "Eat_icecream", AtlasName::EatAtlas, Eater};
    case GameType::Powder:
      return CoatingBuild(dish);
    // These are named instead of being left to a default label, so that a compiler can warn about
    // a new GameType without a case. Both go on to the throw.
    case GameType::None:
    case GameType::Dough:
      break;
  }
  throw std::logic_error("that kind of stage has no class");
}

// The first match wins, so the exceptions must stay above the names built from enum values at the
// end.
std::string BackgroundOf(GameMode dish, const StagePlan& stage) {
  if (stage.variant == SubGameType::Make_Gimbab) return "5_back4";
  if (stage.type == GameType::Freeze && IsAnyOf(dish, Candy, IceFlake)) return "8_back_1";
  if (stage.type == GameType::Deco) {
    // Cookie is tested before the variant, so it keeps 10_back5 even with DecoBack_Three.
    return dish == Cookie ? "10_back5" : stage.variant == SubGameType::DecoBack_Three ? "10_back3" : "10_back1";
  }
  if (stage.type == GameType::Powder && dish == Donut) return "4_2_back";
  // The numeric value of the variant is part of the sprite's name: a value of 0 gives 7_back1, and
  // 2 gives 7_back3. Reordering SubGameType would therefore pick other backgrounds, and the same
  // goes for GameType in the line below.
  if (stage.type == GameType::Boil) return fmt::format("7_back{}", static_cast<int>(stage.variant) + 1);
  return fmt::format("{}_back", static_cast<int>(stage.type));
}

// Registering a name again replaces its earlier adder.
void RegisterStage(const std::string& name, StageAdder add) { stageAdders[name] = add; }

Handle<MakeFood> AddStage(const std::string& name, Obj stage_object) {
  const auto adder = stageAdders.find(name);
  // A missing registration shows up only when the stage is added, so the message carries the name
  // that was looked up.
  if (adder == stageAdders.end()) throw std::runtime_error("there is no stage class called " + name);
  return adder->second(stage_object);
}

}  // namespace dalomi
