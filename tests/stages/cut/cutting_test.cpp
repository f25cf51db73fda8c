/*
 * Plays cutting stages step by step and checks the guide lines, the pieces, the mask and the lock,
 * and also checks the cutting tables directly without playing them. WatchCuts turns changes of the
 * shown guide line into calls, so a test can count cuts or record where they fell. It hangs on the
 * run's step hook and must therefore be set before the play it is to observe. Tests that touch or
 * time the board themselves start from BoardRun, which has already waited out the opening, while
 * the table tests get their data through ReadFood.
 */
#include <set>

#include "board_play.h"
#include "stages/cut/cut_plan.h"

namespace dalomi {
namespace {

using testing::ElementsAre;

// Calls `cut` with the place of each guide line as it goes away.
void WatchCuts(DishRun& run, std::function<void(Vec2)> cut) {
  // The hook keeps the last guide with its place and angle from one step to the next, which is why
  // the lambda is mutable. Setting it replaces any hook the run already had.
  run.onStep = [cut = std::move(cut), guide = Obj(), at = Vec2(), angle = 0.0F]() mutable {
    const Obj now = Guide();
    // One guide object may be moved or turned to serve the next line, so a change of place or
    // angle counts as a cut just as a new object does. When no guide is left, the first comparison
    // already decides, and the empty handle is never read. The callback gets the old place, since
    // the guide itself may have moved on.
    if (guide != Obj() && (now != guide || now->position != at || now->angle != angle)) cut(at);
    guide = now;
    if (now) std::tie(at, angle) = std::pair(now->position, now->angle);
  };
}

// Guards the totals of each listed stage: a line added to or lost from a food shows up as a wrong
// number of cuts.
TEST(Cutting, EveryStageIsFinishedWithItsCutsLinesAndCard) {
  struct Case {
    const char* dish;
    int stage, cuts, lines, card;
  };
  // The first entry reads: stage 3 of Gimbab takes 12 cuts, speaks 4 lines and reveals card 3. A
  // card of 0 means that the stage must reveal none.
  const std::vector<Case> cases = {
      {"Gimbab", 3, 12, 4, 3},   {"Gimbab", 6, 6, 0, 0},       {"UhmukUdong", 2, 10, 3, 0},  {"UhmukUdong", 5, 6, 2, 3},
      {"IceFlake", 3, 12, 3, 2}, {"SpicyChicken", 3, 5, 2, 0}, {"TTeokbokki", 3, 22, 4, 0},  {"Croquette", 2, 24, 3, 0},
      {"Croquette", 4, 0, 1, 0}, {"Pasta", 2, 15, 4, 0},       {"BibimNoodle", 2, 39, 4, 0}, {"CurryRice", 4, 32, 5, 3},
      {"Pizza", 3, 0, 1, 2},     {"Pizza", 5, 14, 3, 3},       {"Ramen", 3, 12, 3, 0},       {"FishGrill", 3, 32, 6, 2},
      {"Cookie", 3, 0, 1, 3},    {"Risotto", 3, 19, 4, 3},     {"Omurice", 3, 38, 4, 0},     {"ApplePie", 4, 5, 0, 0},
      {"LunchBox", 4, 14, 2, 0}, {"Hamburger", 3, 9, 3, 3},    {"Jajangmyeon", 2, 31, 4, 2}, {"Candy", 2, 9, 1, 2},
      {"Sandwich", 3, 17, 4, 3}, {"Hotdog", 3, 0, 0, 2},       {"Hotdog", 4, 0, 1, 3},       {"Mandu", 2, 29, 4, 0},
      {"Mandu", 5, 0, 1, 3},     {"Zzambbong", 3, 24, 4, 2},   {"Shusi", 2, 24, 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.dish, c.stage));
    DishRun run(OnlyStage(c.dish, c.stage));
    run.PlayTo(c.stage);
    int cuts = 0;
    // Set after PlayTo, so that the count starts with this stage, and before ExpectFinishes, which
    // plays the cuts.
    WatchCuts(run, [&](Vec2) { ++cuts; });
    ExpectFinishes(run);
    const StageReport& stage = run.Report().Stage(c.stage);
    EXPECT_EQ(cuts, c.cuts);
    // The driver's line for the next stage is asked for during this one.
    EXPECT_EQ(std::ssize(stage.narration) - 1, c.lines);
    EXPECT_EQ(stage.cards, c.card == 0 ? std::vector<int>{} : std::vector{c.card});
  }
}

// Wraps the name in the smallest plan that can be read: "rice_cakes" becomes {"foods":
// ["rice_cakes"]}, the doubled braces being the formatter's escape for single ones. The plan then
// holds the one food that front() takes.
CutFood ReadFood(std::string_view name) {
  return CutPlan::Read(Data::Parse(fmt::format(R"({{"foods": ["{}"]}})", name))).foods.front();
}

// The rules and the drawings are written apart, so each could drift from the other.
TEST(Cutting, EveryPartIsFreedOnceAndStaysOnTheBoard) {
  const Rect board{{405, 130}, {1245, 570}};
  // This run is never played; it is built first and kept alive while the atlas and the tables are
  // read.
  DishRun world(OnlyStage("Gimbab", 3));
  const auto atlas = Atlas::Load("CutAtlas");
  for (const auto& [name, row] : Content::Require("tables/cut_foods").Entries()) {
    SCOPED_TRACE(name);
    const CutFood food = ReadFood(name);
    for (const CutType& type : food.cuts) {
      // Pieces are moved either by a line or as the rest after the last line, so both lists
      // together are all that this cut type moves.
      std::vector<PieceMove> moves = type.rest;
      for (const CutLine& line : type.lines) moves.insert(moves.end(), line.pieces.begin(), line.pieces.end());
      std::set<int> freed;
      for (const PieceMove& move : moves) {
        // The insertion fails for a part that is already in the set, which catches a part listed
        // under two lines, or under a line and the rest.
        EXPECT_TRUE(freed.insert(move.part).second) << move.part;
        // Parts count from 0 but their sprites from 1, so part 0 is drawn by the sprite ending in
        // _1.
        const Sprite part = atlas->Probe(fmt::format("{}_{}", food.sprites, move.part + 1));
        if (!part || type.effect == CutEffect::Trim) continue;
        // With both opposite corners inside an upright rectangle, the whole quad is inside it.
        EXPECT_TRUE(board.Contains(move.target + part->quad.min) && board.Contains(move.target + part->quad.max))
            << move.part;
      }
      // Repeats were ruled out above, so an equal count shows that no part was forgotten. Other
      // effects may leave parts unmoved and are not held to this.
      if (IsAnyOf(type.effect, CutEffect::Part, CutEffect::Shred)) {
        EXPECT_EQ(freed.size(), food.partPos.size());
      }
    }
  }
}

// The rice cake knife pushes what each upright line frees to the right, by its push distance times six (the dish's
// number of cut types) less the line's number, never splitting a line's pieces.
TEST(Cutting, TheRiceCakeKnifePushesEveryPieceOfALineTheSameWay) {
  DishRun world(OnlyStage("TTeokbokki", 3));
  for (const auto& [name, push] : {std::pair("rice_cakes", 20.0F), std::pair("fish_cake_triangles", 6.0F),
                                   std::pair("pushed_onion", 24.0F), std::pair("pushed_green_onion", 25.0F)}) {
    SCOPED_TRACE(name);
    const CutFood food = ReadFood(name);
    const CutType& upright = food.cuts.front();
    for (int p = 0; p < std::ssize(upright.lines); ++p) {
      for (const PieceMove& move : upright.lines[p].pieces) {
        EXPECT_EQ(move.target - food.partPos[move.part], Vec2(push * static_cast<float>(6 - p), 0)) << move.part;
      }
    }
  }
}

// What a cut type's last line leaves over moves after upright and level cuts, but not on a pushed food nor after a
// diagonal; the potato's two corner pieces have a place of their own.
TEST(Cutting, WhatTheLastLineLeavesOverMovesOnlyAfterAnOrdinaryCut) {
  struct Case {
    const char* dish;
    int stage, cuts;
    const char* part;
    std::optional<Vec2> lands;
  };
  // An empty landing place means that the part must stay where it was, at its full scale of 100.
  // The two CurryRice parts are different pieces that land on the same spot.
  const std::vector<Case> cases = {{"TTeokbokki", 3, 6, "cut_0_12", std::nullopt},
                                   {"BibimNoodle", 2, 6, "cut_0_6", std::nullopt},
                                   {"CurryRice", 4, 8, "cut_0_23", FromTop(653.5, 500)},
                                   {"CurryRice", 4, 8, "cut_0_24", FromTop(653.5, 500)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    BoardRun run(c.dish, c.stage);
    run.PlayUntil(Shows(c.part));
    const Obj part = Player::FirstShown(c.part);
    // Copied before the cuts, because the part's own position may change during them.
    const Vec2 start = part->position;
    int cuts = 0;
    // Counting starts once the part is on show, so cuts made on an earlier food are left out.
    WatchCuts(run, [&](Vec2) { ++cuts; });
    run.PlayUntil([&] { return cuts == c.cuts; });
    // Gives a piece that does move the time to arrive, and one that should stay the time to go
    // wrong.
    run.Child().Wait(0.5s);
    EXPECT_EQ(part->position, c.lands.value_or(start));
    if (!c.lands) {
      EXPECT_EQ(part->scale, Vec2(100, 100));
    }
  }
}

// After its last cut the mask has passed the whole chilli, so that nothing of it stays behind on the board.
TEST(Cutting, TheChilliLeavesNothingOnTheBoard) {
  BoardRun run("FishGrill", 3);
  run.PlayUntil(Shows("CutFishGrill"));
  const Obj whole = Player::FirstShown("CutFishGrill");
  const Obj mask = whole->Children().back();
  // The board may still be locked when the chilli appears. Waiting for it to unlock first makes
  // the next wait stop at the lock that follows the last cut.
  run.PlayUntil([&] { return !run.IsLocked(); });
  run.PlayUntil([&] { return run.IsLocked(); });
  EXPECT_EQ(mask->position.x, 269);
  // The left edge of the picture lies at or beyond the right edge of the mask, so the two no
  // longer overlap.
  EXPECT_GE(whole->Child("whole")->GetVisual()->WorldBounds().min.x, mask->GetVisual()->WorldBounds().max.x);
}

TEST(Cutting, ALineIsCutByOneTouchThatComesNearAllThreeCheckpointsInAnyOrder) {
  BoardRun run("ApplePie", 4);
  const Vec2 middle = Guide()->position;
  // The ends are approached at four tenths of the guide's length on either side of its middle.
  const Vec2 step{0, 0.4F * Guide()->Get<Image>()->size.y};
  run.Visit({middle + step, middle});
  // Visit starts with a new press, so these two touches pass all three checkpoints between them,
  // yet neither does so alone and the line stays uncut.
  run.Visit({middle - step});
  EXPECT_EQ(Guide()->position, middle);
  run.Visit({middle + step, middle + Vec2{75, 0}, middle - step});
  EXPECT_EQ(Guide()->position, middle);
  // Taking both ends before the middle shows that order is free. Passing 74 aside is near enough,
  // where 75 above was not.
  run.Visit({middle + step, middle - step, middle + Vec2{74, 0}});
  EXPECT_NE(Guide()->position, middle);
}

// A checkpoint answers with a small burst of stars, and a food that lands in the bowl with a full burst of sparkles.
TEST(Cutting, CheckpointsShowStarsAndTheBowlShowsSparkles) {
  BoardRun run("ApplePie", 4);
  // Lists the sprite of every burst within one unit of a place, so a second burst on the same spot
  // would fail the exact match.
  const auto bursts_at = [](Vec2 at) {
    std::vector<std::string> sprites;
    for (const Obj burst : Player::AllShown("RightParticle", Player::Canvas())) {
      if (Distance(burst->position, at) <= 1) sprites.push_back(SpriteOf(burst->Child(0))->name);
    }
    return sprites;
  };
  const Vec2 middle = Guide()->position;
  run.Visit({middle + Vec2{0, 1}, middle});
  EXPECT_THAT(bursts_at(middle), ElementsAre("stars"));
  const Vec2 bowl = Player::FirstShown("bowl")->position;
  run.PlayUntil([&] { return !bursts_at(bowl).empty(); });
  EXPECT_THAT(bursts_at(bowl), ElementsAre("blingbling"));
}

TEST(Cutting, TheAppleIsCutFromBothSidesInwards) {
  BoardRun run("ApplePie", 4);
  std::vector<float> guides;
  WatchCuts(run, [&](Vec2 at) { guides.push_back(at.x); });
  run.PlayUntil([&] { return run.IsLocked(); });
  run.Child().Wait(0.5s);
  // The first two lines come in from the left, the next two from the right, and 821 is the one
  // left between them.
  EXPECT_THAT(guides, ElementsAre(670, 747, 972, 895, 821));
  EXPECT_EQ(Player::FirstShown("cut_0_5")->position, FromTop(840, 344));
}

TEST(Cutting, MincingSlidesTheMaskAndLeavesCrumbs) {
  BoardRun run("Omurice", 3);
  // Each food lists the places where its mask rests, in order, and the number of crumbs that lie
  // on the board at the end.
  for (const auto& [food, steps, crumbs] : {std::tuple("cut_1_", std::vector{802.0F, 705.0F, 617.0F}, 32U),
                                            std::tuple("cut_3_", std::vector{820.0F, 708.5F, 617.0F}, 40U)}) {
    run.PlayUntil(Shows(food));
    const Obj strips_guide = Guide();
    // The handle turns false once the guide is gone; only then is the mask expected at its first
    // place.
    run.PlayUntil([&] { return !strips_guide; });
    const Obj mask = Player::FirstShown("CutMask");
    for (const float x : steps) {
      EXPECT_EQ(mask->position.x, x);
      // Waits for the mask to leave this place, so the next check meets it at the following one:
      // 802, then 705, then 617.
      run.PlayUntil([&] { return mask->position.x != x; });
    }
    run.PlayUntil([&] { return run.IsLocked(); });
    EXPECT_FALSE(mask->IsActive());
    EXPECT_EQ(Player::FirstShown("foodParent")->Children().size(), crumbs);
  }
}

TEST(Cutting, AFinishedFoodJumpsAtOneSecondAndTheNextComesAtThree) {
  BoardRun run("Gimbab", 3);
  run.PlayUntil([&] { return run.IsLocked(); });
  const Obj part = Player::FirstShown("cut_0_0");
  // At 60 steps a second, the jump comes after 1 second, the next food 120 steps later at 3
  // seconds, and touches are taken again 30 steps after that, at 3.5.
  EXPECT_EQ(StepsUntil(run, [&] { return part->Order() == 20; }), 60);
  EXPECT_EQ(StepsUntil(run, Shows("cut_1_")), 120);
  EXPECT_FALSE(part);
  EXPECT_EQ(run.StepsUntilUnlocked(), 30);
}

TEST(Cutting, TheTomatoHasNoGuideUntilItsStalkHasBeenTossedAway) {
  BoardRun run("Pasta", 2);
  const Vec2 stalk = Player::FirstShown("stalk")->position;
  run.Child().Tap(stalk + Vec2{100, 0});
  // A result of -1 means that no guide appeared in the five seconds, so a tap 100 beside the stalk
  // tosses nothing.
  EXPECT_EQ(StepsUntil(run, HasGuide, 5s), -1);
  run.Child().Press(stalk);
  EXPECT_EQ(StepsUntil(run, HasGuide), 90);
}

}  // namespace
}  // namespace dalomi
