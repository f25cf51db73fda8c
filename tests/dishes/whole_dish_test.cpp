#include "support/stage_play.h"

namespace dalomi {
namespace {

std::vector<std::string> DishNames() {
  std::vector<std::string> names;
  for (const DishPlan& plan : AllDishPlans()) names.push_back(plan.name);
  return names;
}

class WholeDish : public testing::TestWithParam<std::string> {};

// If the closing line comes first in the ending, every stage spoke the right number of lines. A careful child waits
// for no line, yet hears each to its end, but for the corn dogs' first topping: it can be tapped as soon as it is asked
// for, and its own line then begins over the asking.
TEST_P(WholeDish, IsCookedInBothLanguagesAndClosesWithItsClosingLine) {
  const std::map<std::string, std::string> topping_asked = {{"en", "narr_hotdog_08_en > narr_hotdog_09_en "},
                                                            {"ko", "11800 > 11900 "}};
  for (const char* lang : {"en", "ko"}) {
    DishRun run({.dish = GetParam(), .lang = lang});
    ExpectFinishes(run);
    const auto row = Content::Require("tables/narration")[lang][GetParam()].As<std::vector<std::string>>();
    EXPECT_EQ(run.Report().stages.back().narration.at(0), row.back());
    for (const StageReport& stage : run.Report().stages) {
      std::vector<std::string> overlapped = stage.overlapped;
      if (GetParam() == "Hotdog")
        std::erase_if(overlapped, [&](const std::string& line) { return line.starts_with(topping_asked.at(lang)); });
      EXPECT_THAT(overlapped, testing::IsEmpty()) << lang;
    }
  }
}

TEST_P(WholeDish, IsCookedByAToddler) {
  DishRun run({.dish = GetParam(), .seed = 7, .style = Style::Toddler});
  ExpectFinishes(run);
}

INSTANTIATE_TEST_SUITE_P(, WholeDish, testing::ValuesIn(DishNames()), [](const auto& dish) { return dish.param; });

// A line asked for over one still being spoken is noted; a silent step, here a line that the dish's set lacks, is heard
// over nothing.
TEST(Narration, ALineThatALaterOneBeginsOverIsNoted) {
  using testing::Contains, testing::HasSubstr, testing::Not, testing::StartsWith;
  DishRun run(OnlyStage("Cake", 2));
  run.PlayTo(2);
  for (const char* name : {"narr_cake_03_en", "narr_pizza_01_en", "narr_cake_04_en"}) {
    run.Game().StartRoutine(Util::getInstance()._effectNarrationManager->PlayCoroutineNarrationSound(name, "", "", 0s));
    run.Child().Wait(0.2s);
  }
  const std::vector<std::string>& overlapped = run.Report().Stage(2).overlapped;
  EXPECT_THAT(overlapped, Contains(StartsWith("narr_cake_03_en > narr_cake_04_en ")));
  EXPECT_THAT(overlapped, Not(Contains(HasSubstr("pizza"))));
}

TEST(Replay, OneSeedGivesOneGamePhysicsIncluded) {
  const auto play = [](std::uint32_t seed) {
    return DishRun({.dish = "SpicyChicken", .seed = seed, .style = Style::Toddler}).PlayThrough().Json();
  };
  const std::string first = play(3);
  EXPECT_NE(play(4), first);
  EXPECT_EQ(play(3), first);
}

}  // namespace
}  // namespace dalomi
