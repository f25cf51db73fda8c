#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/time.h"

namespace dalomi {

// What the child does in a step. The numbers are those of a dish's `pourStyle`.
enum class PourStyle {
  Tap = 0,
  Tilt = 1,
  Churn = 2,
  ShapeFill = 3,
  Drop = 4,
  ButterCut = 5,
  Spoon = 6,
  FishFlip = 7,
  Tray = 100,
  Brush = 110,
  Squeeze = 111,
};

// One step of a play, as a row of data/dishes/pour/churn.yaml. Sprites are PourAndChurnAtlas's, templates lie under
// Prefab/PourAndChurn/, and scales are hundredths.
struct PourStep {
  // `number` counts through both plays.
  PourStep(const Data& row, int number);

  bool IsEgg() const { return !crack.empty(); }

  // The number of the picture that waits beside the bowl, and how far from the usual place it waits.
  std::optional<int> material;
  Vec2 shift{0, 0};
  // The template of the container that tips, and of anything else that the step sets out.
  std::string container;
  std::string shape;
  // What lands in the bowl; for taps, the prefix of the helpings 1 to 3. A tray has `pieces` instead.
  std::string food;
  std::vector<std::string> pieces;
  // These two replace the style's usual ones.
  std::optional<int> order;
  std::optional<std::string> sound;
  // From the finger to the point that must be within `reach` of the bowl to pour, or to the brush.
  Vec2 offset{0, 0};

  // A play's first line waits for the stage change; the others are spoken at once.
  bool silent = false;
  Seconds lineAfter = 3s;
  Seconds englishLineAfter = 3s;

  // Taps. An egg has `crack`, the animation of its last tap. A tucked helping is smaller, and lies low in the bowl.
  std::string crack;
  float lift = 0;
  Seconds landsAfter = 1s;
  bool tucked = false;

  // Pouring. The pool grows from `start` towards `goal` (or fades in instead), is done at `full`, and then wobbles.
  float reach = 300;
  float start = 0;
  float goal = 105;
  float full = 100;
  bool fadesIn = false;
  Seconds wobble = 2.5s;

  // A drop that also shows the play's first mix beneath it.
  bool laysFirstMix = false;
  // A churn in which the poured pool stays. After one with `nextMixes`, the bowl is stirred again into those.
  bool keepsPoured = false;
  std::vector<std::string> nextMixes;
  std::string nextIcon;
  // The backdrop that comes with a shape.
  std::string backdrop;
};

// One play of the pour-and-churn stage: its bowl, what stirring makes in it, and its steps.
struct PourPlay {
  // How the mixes appear: the first alone; the second once the first is whole; or all three, as the gauge fills.
  enum class Blend { Plain, Sauce, Batter };

  PourPlay() = default;
  PourPlay(const Data& dish, bool second_play);

  int firstStep = 0;
  std::vector<PourStep> steps;
  // Without a reward card, the play ends with the success sound.
  std::optional<int> card;
  bool changesMusic = true;
  // Its sparkles are cyan.
  bool icy = false;

  // The bowl's sprite and that of its glint.
  std::vector<std::string> bowl{"5_b_1", "5_b_2"};
  Vec2 bowlAt{819, 345};
  Vec2 contentsAt{819, 345};

  std::string icon;
  Blend blend = Blend::Plain;
  std::vector<std::string> mixes;
  int mixOrder = 3;
  float mixScale = 97;
  float thirdMixScale = 100;
  bool hidesFirstMix = false;
  // Firm contents do not wobble.
  bool firm = false;
  // The dough that the first mix turns into.
  std::string dough;

  // What takes the poured pool's place when stirring begins. A batter soaks it up unless it stays.
  std::string liquid;
  float liquidScale = 104.5F;
  bool liquidShrinks = true;
  bool liquidStays = false;
};

}  // namespace dalomi
