/*
 * Plays the first stage of dishes with a scripted child, and checks the panel's items and the
 * stickers that they are dropped on. Each test brings its DishRun to the stage with PlayTo(1)
 * before it looks at the panel. Two of them then play on to the end, to show that the stage can
 * still be finished.
 */
#include <set>

#include "support/stage_play.h"

namespace dalomi {
namespace {

TEST(Shelf, EveryDishIsStockedWithElevenDifferentItemsAndCanBeFinished) {
  for (const DishPlan& plan : AllDishPlans()) {
    for (const char* lang : {"en", "ko"}) {
      DishRun run({.dish = plan.name, .lang = lang, .seed = static_cast<std::uint32_t>(plan.Mode()), .to = 1});
      run.PlayTo(1);
      std::set<std::string> names;
      for (const Obj item : Player::Panel()->Child("items")->Children()) names.insert(item->name);
      EXPECT_EQ(names.size(), 11U) << plan.name;
      ExpectFinishes(run);
      EXPECT_THAT(run.Report().Stage(1).cards, testing::ElementsAre(1));
    }
  }
}

TEST(Shelf, OnlyAnIngredientReleasedWithinNinetyOfItsOwnStickerStays) {
  struct Case {
    int item;
    int sticker;
    float above;
    bool stays;
  };
  DishRun run(OnlyStage("Cake", 1));
  run.PlayTo(1);
  run.Child().Wait(3s);
  // The accepted drop comes last because it moves item 0 and renames it "complete", while the
  // earlier cases need it at home. The limit itself is outside: 90 above is refused, 89 stays.
  for (const Case& c : {Case{0, 0, 90, false}, Case{0, 1, 0, false}, Case{7, 0, 0, false}, Case{0, 0, 89, true}}) {
    const Obj item = Player::Panel()->Child("items")->Child(c.item);
    const Vec2 home = item->position;
    run.Child().Drag(home, Player::Panel()->Child("stickers")->Child(c.sticker)->position + Vec2{0, c.above});
    EXPECT_EQ(item->position != home, c.stays) << c.item << " at " << c.above << " above " << c.sticker;
    EXPECT_EQ(item->name == "complete", c.stays);
  }
}

TEST(Shelf, AFlickOrAReleaseDuringAPauseLeavesNothingAdrift) {
  DishRun run(OnlyStage("Pizza", 1));
  run.PlayTo(1);
  Player& child = run.Child();
  child.Wait(3s);
  const Obj item = Player::Panel()->Child("items")->Child(0);
  const Vec2 home = item->position;
  child.Flick(home);
  child.Wait(0.5s);

  child.Press(home);
  child.MoveTo({640, 330});
  child.BackKey();
  child.Release();
  child.BackKey();
  // `home` was read before the flick, so this one check covers both gestures.
  EXPECT_EQ(item->position, home);
  ExpectFinishes(run);
}

}  // namespace
}  // namespace dalomi
