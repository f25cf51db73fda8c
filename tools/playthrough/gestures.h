#pragma once

#include <map>
#include <string>

#include "core/dish/dish_plan.h"
#include "playthrough/player.h"

namespace dalomi {

// The recipe that the player is following, and how far it has got.
struct Recipe {
  GameMode dish;
  int stage;
  StagePlan plan;
};

// How a kind of stage is played. A gesture looks at the scene, makes the one move that it calls for (or waits a
// little), and returns; it is called again and again until the stage ends. It can be broken off at any step, and the
// toddler does all sorts of things in between, so it remembers nothing from one call to the next.
using Gesture = void (*)(Player& player, const Recipe& recipe);

// By the name of the stage's class.
using GestureTable = std::map<std::string, Gesture>;

void AddPrepareGestures(GestureTable& gestures);
void AddCutGestures(GestureTable& gestures);
void AddBoilGestures(GestureTable& gestures);
void AddPourGestures(GestureTable& gestures);
void AddChurnGestures(GestureTable& gestures);
void AddCoatingGestures(GestureTable& gestures);
void AddFinishGestures(GestureTable& gestures);

}  // namespace dalomi
