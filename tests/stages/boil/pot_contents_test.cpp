/*
 * Checks what is in the pot and how it behaves: the water before and after the fire, sauces and
 * seasoning, and the drifting, bumping and softening of what floats. Each test plays a dish's
 * stage to a moment that can be recognised in the scene, often the next step's material being set
 * out, and then steps time itself to measure opacity, drawing order or movement. Where something
 * must hold for a while, the largest change over the steps is kept, or a hook on each step records
 * it. The finger is let go first wherever the run's own play would disturb what is measured.
 */
#include "stages/boil/afloat.h"
#include "support/stage_play.h"

namespace dalomi {
namespace {

bool Shows(std::string_view name) { return static_cast<bool>(Player::FirstShown(name)); }
// The still water is not counted; only water that boils or a broth that has taken its place.
bool ShowsLiquid() { return Shows("boiling_water") || Shows("broth"); }
// A step's material comes out when the step before it is over, so this also tells that step - 1 is
// done.
bool HasMaterial(int step) { return static_cast<bool>(Player::Panel()->FindChild(fmt::format("material_{}", step))); }
Handle<Skeleton> Steam() { return Player::Panel()->Child("smoke")->Get<Skeleton>(); }

// A dish's pot stage, played up to its first frame.
struct PotStage {
  const char* dish;
  int stage;

  // The caller owns the run, and the scene is to be read only while the returned pointer lives.
  std::unique_ptr<DishRun> Start() const {
    auto run = std::make_unique<DishRun>(OnlyStage(dish, stage));
    run->PlayTo(stage);
    return run;
  }
};

TEST(PotWater, StandsUntilTheFireAndBoilsOnlyWhereTheDishHasWater) {
  struct Case {
    PotStage pot;
    bool stands;
    bool boils;
  };
  for (const auto& [pot, stands, boils] :
       {Case{{"SpicyChicken", 8}, true, true}, Case{{"IceFlake", 6}, true, false}, Case{{"ApplePie", 5}, true, false},
        Case{{"Risotto", 4}, false, false}, Case{{"Candy", 4}, true, true}}) {
    const auto run = pot.Start();
    run->Child().Release();
    run->Child().Step(1);
    // The object is there for each dish, even the risotto, which has no water; whether it is shown
    // makes the difference.
    const Obj water = Player::Panel()->Child("water");
    EXPECT_EQ(Player::IsShown(water), stands) << pot.dish;
    // By 4 s the fire is lit, and the still water must be gone even where nothing boils in its
    // place. The steam follows the boiling, not the fire.
    run->Child().Wait(4s);
    EXPECT_FALSE(Player::IsShown(water)) << pot.dish;
    EXPECT_EQ(Shows("boiling_water"), boils) << pot.dish;
    EXPECT_EQ(Steam()->IsPlaying("1"), boils) << pot.dish;
  }
}

TEST(PotWater, ASaucePouredInTakesTheWatersPlaceUnlessItIsCookedInIt) {
  struct Case {
    PotStage pot;
    int pour;
    bool keeps;
  };
  for (const auto& [pot, pour, keeps] :
       {Case{{"TTeokbokki", 6}, 1, false}, Case{{"SpicyChicken", 8}, 0, false}, Case{{"Candy", 4}, 1, true}}) {
    const auto run = pot.Start();
    // The material after the pour shows that the pour is over: for a pour at step 1 the wait is
    // for material_2.
    ASSERT_TRUE(run->PlayUntil([&] { return HasMaterial(pour + 1); })) << pot.dish;
    EXPECT_EQ(ShowsLiquid(), keeps) << pot.dish;
  }
  DishRun run(OnlyStage("SpicyChicken", 8));
  run.PlayUntil([&] { return run.HasStageEnded() && run.CurrentStage() == 8; });
  // The sauce has replaced the water by the end, yet there is still steam, now with another
  // animation than the one that goes with boiling water.
  EXPECT_TRUE(Steam()->IsPlaying("2"));
}

// Seasoning on the broth stays as it is stirred; seasoning among the pieces is stirred away with their raw look.
TEST(PotSeasoning, OnlyWhatLiesAmongThePiecesIsStirredAway) {
  const auto marks_in = [](Obj holder) {
    // Only direct children are listed, so marks under the pieces' holder are not mistaken for
    // marks on the broth, although that holder is itself a child of the sources.
    std::vector<Obj> marks = holder->Children();
    std::erase_if(marks, [](Obj child) { return child->name != "mark"; });
    return marks;
  };
  struct Case {
    const char* dish;
    int stage;
    bool onBroth;
    int order;
    bool amongPieces;
  };
  // The ice flake has no marks on a broth, so its order of 0 is never compared.
  for (const Case& c :
       {Case{"Zzambbong", 4, true, 5, true}, Case{"Ramen", 6, true, 28, false}, Case{"IceFlake", 6, false, 0, true}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    run.PlayUntil([&] { return run.HasStageEnded() && run.CurrentStage() == c.stage; });
    const Obj sources = Player::Panel()->Child("sources");
    const std::vector<Obj> on_broth = marks_in(sources);
    EXPECT_EQ(on_broth.empty(), !c.onBroth) << c.dish;
    for (const Obj mark : on_broth) {
      EXPECT_EQ(mark->Order(), c.order) << c.dish;
      EXPECT_EQ(mark->Alpha(), 1) << c.dish;
    }
    const std::vector<Obj> among_pieces = marks_in(sources->Child("pieces"));
    EXPECT_EQ(among_pieces.empty(), !c.amongPieces) << c.dish;
    for (const Obj mark : among_pieces) {
      EXPECT_EQ(mark->Order(), 3) << c.dish;
      EXPECT_LT(mark->Alpha(), 0.5F) << c.dish;
    }
  }
}

TEST(PotBroth, TheSpicyBrothBoilsInTwoPicturesThatTakeTurns) {
  DishRun run(OnlyStage("Zzambbong", 4));
  run.PlayTo(4);
  Obj boil;
  ASSERT_TRUE(run.PlayUntil([&] {
    for (const Obj child : Player::Panel()->Children()) {
      // The name is matched by its beginning, and the handle is kept outside the condition for the
      // checks that follow.
      if (child->name.starts_with("chilli_boil")) boil = child;
    }
    return static_cast<bool>(boil);
  }));
  run.Child().Wait(1s);
  EXPECT_FALSE(Shows("boiling_water"));
  const Obj first = boil->Child(0);
  const Obj second = boil->Child(1);
  const bool was_first = first->IsActive();
  EXPECT_NE(was_first, second->IsActive());
  EXPECT_EQ(boil->GetInChildren<SpriteRenderer>()->Owner()->Alpha(), 1);
  // The wait may have ended anywhere within a turn, so the first change can take from 1 to 15
  // steps. Only the next change, counted from a fresh swap, measures a whole turn: 15 steps, a
  // quarter of a second at 60 steps a second.
  const int steps = StepsUntil(run, [&] { return first->IsActive() != was_first; });
  EXPECT_GT(steps, 0);
  EXPECT_LE(steps, 15);
  EXPECT_EQ(StepsUntil(run, [&] { return first->IsActive() == was_first; }), 15);
  EXPECT_NE(first->IsActive(), second->IsActive());
}

TEST(PotChocolate, TheSquaresTumbleDownTheBowl) {
  DishRun run(OnlyStage("Cookie", 5));
  run.PlayTo(5);
  const auto all_in = [] {
    const Obj bar = Player::Panel()->FindChild("prop");
    // An empty bar has to be turned away here, because all_of holds for an empty range and the
    // wait would end too soon.
    if (!bar || bar->ChildCount() == 0) return false;
    return std::ranges::all_of(bar->Children(), [](Obj square) { return static_cast<bool>(square->Get<Rigidbody>()); });
  };
  ASSERT_TRUE(run.PlayUntil(all_in));
  std::set<float> gravities;
  for (const Obj square : Player::Panel()->Child("prop")->Children()) {
    gravities.insert(square->Get<Rigidbody>()->gravityScale);
    EXPECT_TRUE(square->Get<Collider>());
    EXPECT_TRUE(square->Child(0)->IsActive());
  }
  // Both sets are sorted, as includes requires. Each square may have a gravity of 1 or 2, and the
  // test passes even if only one of them turns up.
  EXPECT_TRUE(std::ranges::includes(std::set<float>{1, 2}, gravities));
  ExpectFinishes(run);
}

// Where a piece lands it stays, give or take a shake: nothing adds up to carry it off.
TEST(PotMotion, AGentlePieceRocksAboutWhereItLanded) {
  DishRun run(OnlyStage("UhmukUdong", 6));
  run.PlayTo(6);
  ASSERT_TRUE(run.PlayUntil([] { return HasMaterial(3); }));
  const Obj piece = Player::Panel()->Child("sources/pieces")->Child(0);
  const Vec2 place = piece->WorldPosition();
  const float angle = piece->angle;
  float turned = 0;
  float moved = 0;
  // 1200 steps are 20 s. The largest departure is kept rather than the last, so a piece that
  // strays and comes back is caught too.
  for (int step = 0; step < 20 * 60; ++step) {
    run.Child().Step(1);
    turned = std::max(turned, std::abs(piece->angle - angle));
    moved = std::max(moved, Distance(piece->WorldPosition(), place));
  }
  EXPECT_LE(turned, 50);
  EXPECT_LE(moved, 30);
}

TEST(PotMotion, TheStockBagDriftsUntilItIsLifted) {
  DishRun run(OnlyStage("TTeokbokki", 6));
  run.PlayTo(6);
  ASSERT_TRUE(run.PlayUntil([] { return Shows("arrow_2"); }));
  const Obj bag = Player::FirstShown("bag");
  // The drift is measured over the 2 s after this first second, so that movement from the bag's
  // arrival is left out.
  run.Child().Wait(1s);
  const Vec2 before = bag->WorldPosition();
  run.Child().Wait(2s);
  EXPECT_GT(Distance(bag->WorldPosition(), before), 10);
  ExpectFinishes(run);
}

// The spicy chicken's sauced pieces are each set down on the pot's middle, and their outlines push them off the ones
// already there, so that they come to lie every way about it rather than in a stack.
TEST(PotMotion, PiecesDroppedOnTheMiddlePushEachOtherAside) {
  constexpr float kApart = 40;
  DishRun run(OnlyStage("SpicyChicken", 8));
  run.PlayTo(8);
  const Obj pieces = Player::Panel()->Child("sources/pieces");
  int landed = 0;
  run.onStep = [&] {
    // The counter lives outside the hook, so each piece is checked once, on the step when it first
    // appears. Later it may be pushed away from the centre.
    for (; landed < pieces->ChildCount(); ++landed) {
      const Vec2 offset = pieces->Child(landed)->WorldPosition() - kPotCentre;
      EXPECT_LT(glm::length(offset), 0.01F) << offset.x << ", " << offset.y;
    }
  };
  ASSERT_TRUE(run.PlayUntil([&] { return pieces->ChildCount() == 6; }));
  // All six have been checked on arrival, and the hook is not needed while they push each other
  // apart.
  run.onStep = nullptr;
  run.Child().Wait(2s);
  for (int i = 0; i < 6; ++i) {
    // Keeping j below i compares each pair once: 15 pairs for six pieces.
    for (int j = 0; j < i; ++j) {
      EXPECT_GE(Distance(pieces->Child(i)->WorldPosition(), pieces->Child(j)->WorldPosition()), kApart)
          << i << ", " << j;
    }
  }
  ExpectFinishes(run);
}

TEST(Grill, ARowOfTheGrillClearsOnlyOnceTheOilHasBeenPoured) {
  DishRun run(OnlyStage("FishBread", 6));
  run.PlayTo(6);
  const Obj far_row = Player::FirstShown("dry_far");
  Obj oil;
  ASSERT_TRUE(run.PlayUntil([&] {
    // The handle is set anew at each check, so it holds the oil when the wait ends. The lock must
    // be open as well, or the press would not be taken.
    oil = Player::Panel()->FindChild("prop");
    return oil && !run.Game()._clearStage;
  }));
  run.Child().Release();
  run.Child().Press(oil->WorldPosition());
  run.Child().Step(1);
  run.Child().Release();
  EXPECT_TRUE(oil->Get<Skeleton>()->IsPlaying("2"));
  // At 0.8 s the oil is still being poured and the row must be untouched. 1.4 s later, 2.2 s after
  // the press, the row has faded fully and the oil is back to its first animation.
  run.Child().Wait(0.8s);
  EXPECT_EQ(far_row->Alpha(), 1);
  run.Child().Wait(1.4s);
  EXPECT_EQ(far_row->Alpha(), 0);
  EXPECT_TRUE(oil->Get<Skeleton>()->IsPlaying("1"));
}

TEST(WaterPot, EachBeanSwellsBeforeItSoftens) {
  DishRun run(OnlyStage("FishBread", 3));
  run.PlayTo(3);
  const Obj bean = Player::Panel()->Child("beans/pieces")->Child(0);
  ASSERT_TRUE(run.PlayUntil([&] { return bean->Alpha() == 1; }));
  const Obj plump = bean->Child("plump");
  const Obj soft = bean->Child("soft");
  // At 3 s the fades overlap: the plump look is complete, the soft one is partway and the bean's
  // own picture still shows. At 6 s the soft look is complete and the bean's own is gone.
  run.Child().Wait(3s);
  EXPECT_EQ(plump->Alpha(), 1);
  EXPECT_GT(soft->Alpha(), 0.3F);
  EXPECT_LT(soft->Alpha(), 1);
  EXPECT_GT(bean->Alpha(), 0);
  run.Child().Wait(3s);
  EXPECT_EQ(soft->Alpha(), 1);
  EXPECT_EQ(bean->Alpha(), 0);
}

}  // namespace
}  // namespace dalomi
