#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/time.h"

namespace dalomi {

// What the child does in one step.
enum class BoilStyle {
  Drop = 0,
  BoilAndLift = 1,
  Pour = 2,
  Stir = 3,
  Season = 4,
  Fry = 5,
  Fold = 6,
  Tray = 100,
  CrackEgg = 101,
};

// A kind of piece that goes into the pot. Its layers are the sprites "<picture><number>-1", "-2" and perhaps "-3",
// from raw on top to cooked beneath.
struct Pieces {
  enum class Place { RandomSpot, OwnSpot, Centre, Trio };
  enum class Rock { None, Lively, Gentle };

  std::string picture;
  // A drop makes the numbers from `first` on, `count` of them, `batches` times over.
  int first = 1;
  int count = 1;
  int batches = 1;
  Place place = Place::RandomSpot;
  // Where a piece in the middle lies from the pot's centre.
  Vec2 at{0, 0};
  float scale = 1;
  // The sorting order of the first piece's raw layer, and of its cooked one (by default one lower; a third layer lies
  // two lower). Each further piece of a batch lies so many higher, and each further batch so many more.
  int order = 7;
  std::optional<int> cookedOrder;
  int orderStep = 3;
  int batchStep = 0;
  // With a box, in hundreds of units, or by their outlines, they push each other aside. Pieces in the frying pan
  // always go by their outlines.
  std::optional<Vec2> box;
  bool outlined = false;
  // The bound of their ever-changing gravity.
  float bob = 0;
  bool wanders = false;
  Rock rock = Rock::None;
  bool liesUnder = false;
  // Each lands turned by a random angle of up to a quarter turn either way.
  bool isTurned = false;
};

// One row of a recipe. data/dishes/boil/pots.yaml explains the columns.
struct BoilStep {
  // How stirring brings out the sauce's layers.
  enum class Blend { One, Brisk, Thickening, ThreeStages };

  BoilStyle style = BoilStyle::Drop;
  std::string icon;
  std::string prop;
  std::string picture;
  std::string broth;
  std::string gauge;
  std::string omelette;
  // The two pictures of a boil that take turns once the step is done.
  std::string frames;
  Pieces pieces;
  std::vector<Pieces> tray;
  std::vector<std::string> layers;
  float layerScale = 1;
  Blend blend = Blend::One;
  int taps = 3;
  // Seasoning with an order lies on the broth and stays while it is stirred; without one it lies among the pieces.
  std::optional<int> markOrder;
  // What is dropped melts into two boiling pictures, which lie at this order.
  std::optional<int> meltOrder;
  float reach = 0;
  Vec2 swipe{0, 0};
  // The omelette's fold: its animation of that number, played on the track of that number.
  int foldTrack = 1;
  bool foldHidesArrow = false;
  std::optional<Seconds> lineAfter;
  Seconds lockedFor = 0s;
  Seconds shownFor = 1s;
  Seconds rest = 1s;
  bool isSilent = false;
  bool sizzles = false;
  bool isSplash = false;
  bool bubbles = false;
  bool drainsWater = false;
  bool cooksPieces = false;
  bool emptiesPot = false;
  // What is fried lands in the middle of the plate, rather than anywhere on it.
  bool landsCentred = false;
};

// What a stage gives at its end: the card so many before the stage's number, or only a sound.
struct BoilReward {
  std::optional<int> cardsBack;
  std::string sound;
};

// One play of the character's pot or frying pan.
struct PotRecipe {
  static PotRecipe Read(const Data& row, bool is_korean);

  std::vector<BoilStep> steps;
  std::vector<Vec2> spots;
  std::optional<Seconds> firstLine;
  BoilReward reward;
  bool isDry = false;
  bool hasStillWater = false;
  bool keepsWater = false;
  bool isDeepFried = false;
  bool hasWideSparkle = false;
  bool hasClosingLine = false;
  bool endsInSilence = false;
  float arrowRise = 0;
  // The water, and whatever it turns into, lie at this order over the pieces.
  std::optional<int> liquidOrder;
  // How far above the pot's centre its sparkles shine.
  float sparkleRise = 50;
  std::string pourSound = "eff_4_1_2";
};

// One play of the water pot.
struct WaterPotRecipe {
  enum class Kind { Egg, Noodles, Pieces };

  static WaterPotRecipe Read(const Data& row);

  // The panel's child that is boiled.
  std::string food = "egg";
  Kind kind = Kind::Egg;
  float fall = 0;
  // Once a piece is in, how long each of its cooked looks takes to show while its raw one fades. Without these, its
  // one cooked look comes with it and its raw look fades from above.
  std::vector<Seconds> ripening;
  BoilReward reward;
};

}  // namespace dalomi
