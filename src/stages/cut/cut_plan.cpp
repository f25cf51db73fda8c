/*
 * Turns a play's settings and the rows of the cut_foods table into a CutPlan with its positions
 * already worked out. CutPlan::Read loads each named food through ReadFood, which lays out the
 * parts and then feeds the cuts, in table order, to a single Slicer. The Slicer keeps the running
 * position of the parts, so a cut's guides and targets build on the moves of the cuts before it.
 * Reading the cuts in another order, or with a fresh Slicer for each, would therefore give other
 * positions.
 */
#include "stages/cut/cut_plan.h"

#include <map>

#include "engine/base/content.h"

namespace dalomi {
namespace {

using Groups = std::vector<std::vector<int>>;

constexpr int kSecondRowLift = 10;

// The table measures y downwards, as the drawings do.
Vec2 Place(const Data& point) { return FromTop(point[0].As<float>(), point[1].As<float>()); }
// A move only has its y flipped, with no change of origin as in Place: (20, 30) becomes (20, -30).
Vec2 Offset(const Data& point) { return point.As<Vec2>() * Vec2{1, -1}; }
// Wraps around, so a short list repeats: index 3 in a list of two gives element 1.
Data Cycled(const Data& list, int index) { return list[index % list.Size()]; }

// Past the end of the list there is no value, which leaves the turn of a piece unset rather than
// zero.
std::optional<float> NumberAt(const Data& list, int index) {
  return index < list.Size() ? std::optional(list[index].As<float>()) : std::nullopt;
}

std::vector<Vec2> PartPositions(const Data& food) {
  const int count = food["foodsize"].As<int>();
  const Data places = food["places"];
  const Vec2 drift = food["drift"] ? Offset(food["drift"]) : Vec2{0, 0};
  std::vector<Vec2> positions;
  for (int i = 0; i < count; ++i) {
    // Integer division shares the parts evenly among the places: six parts over three places take
    // places 0, 0, 1, 1, 2, 2. Drift is added on top, once per part index, so part 0 never drifts.
    positions.push_back(Place(places ? places[i * places.Size() / count] : food["at"]) + drift * static_cast<float>(i));
  }
  // Pivots come last because they replace the place and the drift together. A part number outside
  // the food throws.
  for (const Data& pivot : food["pivots"].Items()) positions.at(pivot["part"].As<int>()) = Place(pivot["at"]);
  return positions;
}

std::vector<int> PartOrders(const Data& food) {
  const int count = food["foodsize"].As<int>();
  std::vector<int> orders;
  for (int i = 0; i < count; ++i) {
    const int lift = i >= food.Get("lifted_from", count) ? kSecondRowLift : 0;
    // Both thresholds default to the part count, which i never reaches, so plain foods simply
    // count up from 15. With five parts and sinks_from 3 the orders are 15, 16, 17, 12, 11, which
    // puts the last parts behind the first.
    orders.push_back(CUTFOODORDERLAYER + lift + (i >= food.Get("sinks_from", count) ? -i : i));
  }
  return orders;
}

// The parts that each line frees, and after them those that are left.
Groups FreedParts(const Data& cut, int part_count) {
  if (cut["frees"]) return cut["frees"].As<Groups>();
  const int size = cut.Get("partMoveSize", 1);
  // A size of zero means that the cut frees nothing, and returning here also keeps the division
  // below valid.
  if (size == 0) return {};
  const bool takes_columns = cut.Get("columns", false);
  // Parts that do not fill a group are dropped: seven parts in twos make three groups, and part 6
  // belongs to none.
  Groups groups(part_count / size);
  for (int g = 0, count = part_count / size; g < count; ++g) {
    const int group = cut["order"] ? cut["order"][g].As<int>() : g;
    // With six parts in twos, group 1 holds parts 2 and 3, or parts 1 and 4 when columns are
    // taken.
    for (int i = 0; i < size; ++i) groups[g].push_back(takes_columns ? group + i * count : group * size + i);
  }
  return groups;
}

// Works out a food's cut types in turn, following its parts as they are moved.
class Slicer {
 public:
  // _start stays as it is while _now follows the cuts; their difference is how far a part has been
  // moved, which Middle and Spread rely on.
  Slicer(Data food, std::vector<Vec2> positions) : _food(std::move(food)), _start(positions), _now(positions) {}

  CutType Read(const Data& cut) {
    CutType type = ReadManner(cut);
    // Upright lines advance to the left and level ones downwards, so pieces move the other way.
    const Vec2 advance = type.cutStyle == CutStyle::Garo ? Vec2{0, -1} : Vec2{-1, 0};
    const int line_count = cut["guides"] ? cut["guides"].Size() : cut["lines"].As<int>();
    // All guides are placed before any group moves, so they are measured from where the food lies
    // when this cut begins.
    for (int p = 0; p < line_count; ++p) type.lines.push_back(ReadLine(cut, p, advance));
    // A score returns before anything moves, so the next cut starts from the same positions.
    if (type.effect == CutEffect::Score) return type;

    // A diagonal, a cut of the second kind and a knife that pushes all leave what is over where it lies.
    type.movesRest = type.cutStyle != CutStyle::Daegak && !type.cutMoveStyle && !_food.Get("pushed", false);
    const Groups groups = FreedParts(cut, static_cast<int>(_now.size()));
    for (int g = 0, count = static_cast<int>(groups.size()); g < count; ++g) {
      // Groups beyond the last line are what is left over. If the rest must stay, its present
      // position is recorded and _now is not touched.
      if (g >= line_count && !type.movesRest) {
        type.rest = StayingGroup(groups[g]);
        continue;
      }
      // Earlier groups move further, to open a gap between neighbours. With four groups, a settle
      // of 0.5 and a gap of 40, an upright cut moves them 100, 60 and 20 to the right and the last
      // one 20 to the left.
      const float gaps = static_cast<float>(count - 1 - g) - cut.Get("settle", 0.5F);
      (g < line_count ? type.lines[g].pieces : type.rest) =
          MoveGroup(cut, g, groups[g], -advance * gaps * cut.Get("gap", 0.0F));
      // The rest has no line of its own, so its move is counted into the last line, whose spread
      // is then taken again.
      if (type.effect == CutEffect::Part) type.lines[std::min(g, line_count - 1)].spread = Spread();
    }
    return type;
  }

 private:
  static CrumbColumn ReadCrumbs(const Data& column) {
    return {column.Get("offset", 0.0F), column.Get("step", 0.0F), column.Get("quick", false)};
  }

  static CutType ReadManner(const Data& cut) {
    using enum CutStyle;
    using enum CutEffect;
    CutType type;
    cut.Read("cutStyle", type.cutStyle, {{"Saero", Saero}, {"Garo", Garo}, {"Daegak", Daegak}});
    cut.Read("cutMoveStyle", type.cutMoveStyle);
    cut.Read("leans", type.leans);
    cut.Read("cutDotImgNum", type.cutDotImgNum);
    cut.Read("shakeStyle", type.shakeStyle,
             {{"scale", ShakeStyle::Scale}, {"position", ShakeStyle::Position}, {"none", ShakeStyle::None}});
    // Part has no name here because it is the effect that a CutType starts with.
    cut.Read("effect", type.effect, {{"score", Score}, {"shred", Shred}, {"trim", Trim}, {"mince", Mince}});
    cut.Read("lifts_pieces", type.liftsPieces);
    cut.Read("hides", type.hides);
    cut.Read("crumbs", type.crumbs);
    if (cut["piece_scale"]) type.pieceScale = cut["piece_scale"].As<Vec2>();
    type.lineCrumbs = ReadCrumbs(cut["line_crumbs"]);
    type.endCrumbs = ReadCrumbs(cut["end_crumbs"]);
    return type;
  }

  CutLine ReadLine(const Data& cut, int p, Vec2 advance) const {
    CutLine line;
    if (cut["guides"]) {
      line.guide = Place(cut["guides"][p]);
    } else {
      const float first = cut["first"].As<float>();
      line.guide =
          Middle() + Vec2{first, -first} * glm::abs(advance) + advance * cut.Get("pitch", 0.0F) * static_cast<float>(p);
    }
    if (cut["turns"]) line.turn = Cycled(cut["turns"], p).As<float>();
    cut["swaps"].Read(std::to_string(p), line.guideSprite);
    for (const Data& point : cut["checkpoints"][p].Items()) line.checkpoints.push_back(Place(point));
    if (const Data mark = cut["marks"][p]) {
      line.mark = mark["sprite"].As<std::string>();
      line.markedPart = mark["part"].As<int>();
    }
    return line;
  }

  // Where the food as a whole lies after the cuts so far.
  Vec2 Middle() const {
    Vec2 moved{0, 0};
    // Averages the moves of the parts: if two of four parts went 40 to the right, the middle
    // shifts by 20. The food needs at least one part.
    for (std::size_t i = 0; i < _now.size(); ++i) moved += _now[i] - _start[i];
    return Place(_food["at"]) + moved / static_cast<float>(_now.size());
  }

  Rect Spread() const {
    // Starts from part 0 and not from zero, so the range leaves out zero when the whole food has
    // shifted one way.
    Rect spread{_now[0] - _start[0], _now[0] - _start[0]};
    for (std::size_t i = 1; i < _now.size(); ++i) {
      const Vec2 moved = _now[i] - _start[i];
      spread = {glm::min(spread.min, moved), glm::max(spread.max, moved)};
    }
    return spread;
  }

  std::vector<PieceMove> StayingGroup(const std::vector<int>& parts) const {
    std::vector<PieceMove> stays;
    for (const int part : parts) stays.push_back({part, _now.at(part)});
    return stays;
  }

  std::vector<PieceMove> MoveGroup(const Data& cut, int g, const std::vector<int>& parts, Vec2 spread) {
    std::vector<PieceMove> moves;
    for (int k = 0; const int part : parts) {
      // A reference into _now, so the new position is also the starting point for the cuts that
      // follow.
      Vec2& position = _now.at(part);
      position += cut["moves"] ? Offset(Cycled(Cycled(cut["moves"], g), k++)) : spread;
      // A target is absolute and overrides the move just added, bringing the whole group to one
      // spot.
      if (cut["targets"]) position = Place(cut["targets"][g]);
      moves.push_back({part, position, NumberAt(cut["piece_turns"], g)});
    }
    return moves;
  }

  Data _food;
  std::vector<Vec2> _start;
  std::vector<Vec2> _now;
};

CutFood ReadFood(const std::string& name) {
  const Data row = Content::Require("tables/cut_foods")[name];
  if (!row) throw std::runtime_error("there is no rule for cutting " + name);
  CutFood food;
  row.Read("sprites", food.sprites);
  // Swaps the last character for an "a": sprites named "x_b" have the shadow "x_a".
  food.shadow = food.sprites.substr(0, food.sprites.size() - 1) + "a";
  food.heap = "heap_" + row["heap"].As<std::string>();
  food.partPos = PartPositions(row);
  food.partOrder = PartOrders(row);
  row.Read("hidden", food.hidden);
  row.Read("attached", food.attached);
  row.Read("whole", food.whole);
  row.Read("cuttingMoveX", food.cuttingMoveX);
  row.Read("jumps_together", food.jumpsTogether);
  if (const Data shreds = row["shreds"]) {
    food.shreds = {shreds["sprites"].As<std::string>(), shreds["first"].As<float>(), shreds["spacing"].As<float>(),
                   shreds["pitch"].As<float>()};
  }
  if (row["hint"]) {
    row.Read("hint", food.hint);
    food.hintPos = Place(row["hint_at"]);
  }
  // The slicer must start from the finished part positions, pivots included.
  Slicer slicer(row, food.partPos);
  for (const Data& cut : row["cuts"].Items()) food.cuts.push_back(slicer.Read(cut));
  return food;
}

}  // namespace

bool CutFood::Has(CutEffect effect) const { return std::ranges::count(cuts, effect, &CutType::effect) > 0; }

CutPlan CutPlan::Read(const Data& play) {
  using enum CutStep;
  // Looked up with at(), so an unknown step name throws instead of being skipped.
  static const std::map<std::string, CutStep> kSteps = {
      {"cutting", Cutting}, {"rolling", Rolling},   {"folding", Folding}, {"cutters", Cutters},
      {"skewers", Skewers}, {"sausages", Sausages}, {"peeling", Peeling}, {"garlic", Garlic}};
  CutPlan plan;
  // A plan starts with a single cutting step, which is dropped only if the play lists its own
  // steps.
  if (play["steps"]) plan.steps.clear();
  for (const Data& step : play["steps"].Items()) plan.steps.push_back(kSteps.at(step.As<std::string>()));
  for (const Data& food : play["foods"].Items()) plan.foods.push_back(ReadFood(food.As<std::string>()));
  play.Read("dough", plan.dough);
  play.Read("cutters", plan.cutters);
  play.Read("firstNarr", plan.firstNarr);
  play.Read("punch", plan.punch);
  play.Read("chops_at_once", plan.chopsAtOnce);
  play.Read("card", plan.card);
  play.Read("changeBgm", plan.changeBgm);
  return plan;
}

}  // namespace dalomi
