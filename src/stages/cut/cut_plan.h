#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/data.h"

// What a dish cuts and how: its row of data/dishes/cut/, with every position worked out from the slicing rules of
// data/tables/cut_foods.yaml. Positions here are design coordinates, y up.
namespace dalomi {

// Upright, level and diagonal.
enum class CutStyle { Saero, Garo, Daegak };
enum class ShakeStyle { Scale, Position, None };

// What a cut does to the pieces that it frees.
enum class CutEffect {
  Part,
  // Nothing moves; the food gets a mark.
  Score,
  // The piece turns into two sticks.
  Shred,
  // Loose pieces fade away, and those attached to the food appear on it.
  Trim,
  // A mask eats the food away, and crumbs fly from it.
  Mince,
};

struct PieceMove {
  int part = 0;
  Vec2 target{0, 0};
  std::optional<float> turn;
};

struct CutLine {
  Vec2 guide{0, 0};
  std::optional<float> turn;
  // Another picture for the guide, from this line on.
  std::string guideSprite;
  // Empty unless they are not the usual ones of the style.
  std::vector<Vec2> checkpoints;
  std::vector<PieceMove> pieces;
  std::string mark;
  int markedPart = 0;
  // The least and the most that any part has been moved once this line is cut, if it parts the food.
  std::optional<Rect> spread;
};

// A column of crumbs: the first is `offset` above its part, and each next one `step` lower.
struct CrumbColumn {
  float offset = 0;
  float step = 0;
  bool isQuick = false;
};

// One guide and the lines that it shows in turn.
struct CutType {
  CutStyle cutStyle = CutStyle::Saero;
  // A diagonal that is steep and leans to the left.
  bool cutMoveStyle = false;
  // An upright guide that leans to the right, and is traced like a diagonal.
  bool leans = false;
  int cutDotImgNum = 0;
  ShakeStyle shakeStyle = ShakeStyle::Scale;
  CutEffect effect = CutEffect::Part;
  std::vector<CutLine> lines;
  // What the last line leaves over, and whether it moves too: only after an upright or level cut of the usual kind.
  std::vector<PieceMove> rest;
  bool movesRest = true;
  std::vector<int> hides;
  std::optional<Vec2> pieceScale;
  // Freed pieces are drawn over the rest, so that a cut shows even where they only slide along it.
  bool liftsPieces = false;
  std::vector<std::string> crumbs;
  CrumbColumn lineCrumbs;
  CrumbColumn endCrumbs;
};

// The two sticks that part i becomes lie `first + spacing * k - pitch * i` to the right of its pivot.
struct Shreds {
  std::string sprites;
  float first = 0;
  float spacing = 0;
  float pitch = 0;
};

struct CutFood {
  // Parts are "<sprites>_1" and so on.
  std::string sprites;
  std::string shadow;
  std::string heap;
  std::vector<Vec2> partPos;
  std::vector<int> partOrder;
  std::vector<int> hidden;
  // Hidden, and carried by part 0.
  std::vector<int> attached;
  std::optional<Shreds> shreds;
  // A template that shows the uncut food in place of its parts; its last child is its mask.
  std::string whole;
  std::vector<float> cuttingMoveX;
  // A stalk that must be tapped away first.
  std::string hint;
  Vec2 hintPos{0, 0};
  // Its parts keep together on their way to the bowl.
  bool jumpsTogether = false;
  std::vector<CutType> cuts;

  bool Has(CutEffect effect) const;
};

enum class CutStep { None, Cutting, Rolling, Folding, Cutters, Skewers, Sausages, Peeling, Garlic };

// One cutting stage of a dish.
struct CutPlan {
  static CutPlan Read(const Data& play);

  std::vector<CutStep> steps{CutStep::Cutting};
  std::vector<CutFood> foods;
  std::string dough;
  std::string cutters;
  bool firstNarr = true;
  // How far parts swell at a cut, and whether the chop sounds at once or when they have settled.
  float punch = 10;
  bool chopsAtOnce = false;
  // 0 for none.
  int card = 0;
  bool changeBgm = false;
};

inline constexpr int CUTFOODORDERLAYER = 15;

}  // namespace dalomi
