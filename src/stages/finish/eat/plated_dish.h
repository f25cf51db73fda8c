#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/dish/dish_kinds.h"
#include "engine/base/math.h"
#include "engine/base/time.h"

namespace dalomi {

inline constexpr int kPlatedPieces = 6;

// One of the three strokes that cut a round dish into six.
struct PlateCut {
  Vec2 guide;
  // The blade must pass all three in one stroke.
  std::array<Vec2, 3> checkpoints;
  // Where the pieces slide when the line is cut.
  std::array<Vec2, kPlatedPieces> piecesAfter;
};

// Something that is cracked or shaken over the plate: a template in Prefab/Eat, and where it hovers.
struct TableTopping {
  const char* name;
  Vec2 at;
};

// How long a dish that is finished at the table waits before asking for its first line. The wait runs in the driver,
// or on the stage's own clock, which stands still with the stage and lets a skip cancel the line.
struct FirstTableLine {
  Seconds english;
  Seconds korean;
  bool onStageClock = false;
};

// How one dish is laid on the table, finished there and eaten.
struct PlatedDish {
  GameMode dish;
  Vec2 plate;
  // The pieces to eat. Any left out stand unseen at the panel's origin.
  std::array<Vec2, kPlatedPieces> pieces{};
  int bites;
  const char* tool = "fork";
  // A template in Prefab/Eat with a drink and a side dish.
  const char* sidePanel = nullptr;
  // The eater's animation for the drink.
  int sip = 7;
  float pickRadius = 85;
  // How far a piece hangs below the tool's tip.
  float hang = 20;

  std::vector<PlateCut> cuts{};

  int firstSubStep = 0;
  std::vector<Vec2> onPan{};
  // Where the pieces lie while they get their toppings.
  std::vector<Vec2> served{};
  // From sub-step 1 on.
  std::vector<TableTopping> toppings{};
  std::optional<FirstTableLine> firstLine{};

  // The eater then waits below the screen.
  bool IsFinishedAtTable() const { return !cuts.empty() || !toppings.empty(); }
};

// Throws for a dish that is not eaten from a plate.
const PlatedDish& PlatedDishOf(GameMode dish);

}  // namespace dalomi
