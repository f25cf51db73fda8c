/*
 * Scatters pieces over a rectangle, an ellipse or a mound, spread out by best-candidate sampling.
 * PlacePieces reads the region and the ranges, then repeatedly asks Roomiest for a point and draws
 * a scale and an angle for it. One Random serves all these draws, so a change in the number or
 * order of calls moves later pieces.
 */
#include "baker/art/placement.h"

#include <algorithm>
#include <cmath>

#include "baker/language/random.h"

namespace dalomi::baker {
namespace {

constexpr int kCandidates = 14;
constexpr int kCandidatesToKeepGap = 200;
constexpr int kMostPieces = 2000;

struct Region {
  enum class Shape { Rectangle, Ellipse, Mound };

  Shape shape;
  Box box;

  Point Sample(Random& random) const {
    while (true) {
      const double u = random.Between(-1, 1), v = random.Between(-1, 1);
      if (shape == Shape::Ellipse && u * u + v * v > 1) continue;
      // Keeps what lies under a parabola with its top at the middle of the box's upper edge: at u
      // = 0.5, the upper quarter is refused.
      if (shape == Shape::Mound && (v + 1) / 2 < u * u) continue;
      return {box.x + (u + 1) / 2 * box.width, box.y + (v + 1) / 2 * box.height};
    }
  }
};

Region ReadRegion(const Element& element) {
  if (element.name == "heap") {
    const double width = element.Number("width", 160), height = element.Number("height", width / 2);
    return {Region::Shape::Mound, {-width / 2, -height, width, height}};
  }
  if (const auto n = element.Numbers("ellipse", 4, 4); !n.empty()) {
    return {Region::Shape::Ellipse, {n[0] - n[2], n[1] - n[3], 2 * n[2], 2 * n[3]}};
  }
  if (const auto n = element.Numbers("rect", 4, 4); !n.empty())
    return {Region::Shape::Rectangle, {n[0], n[1], n[2], n[3]}};
  throw ContentError(element.source, "<scatter> needs 'ellipse' or 'rect'");
}

// Of several random points, the one with the most room round it; and that room.
std::pair<Point, double> Roomiest(const Region& region, const std::vector<Placement>& placed, double gap,
                                  Random& random) {
  std::pair<Point, double> best{{}, -1};
  // The limit is worked out anew each time: up to 200 tries while the gap isn't met, 14 once it
  // is. The first piece has infinite room, so its first candidate wins.
  for (int i = 0; i < (best.second < gap ? kCandidatesToKeepGap : kCandidates); ++i) {
    const Point point = region.Sample(random);
    double squared = INFINITY;
    for (const Placement& other : placed) {
      squared = std::min(squared, std::pow(point.x - other.at.x, 2) + std::pow(point.y - other.at.y, 2));
    }
    if (std::sqrt(squared) > best.second) best = {point, std::sqrt(squared)};
  }
  return best;
}

double Within(const std::vector<double>& range, double fallback, Random& random) {
  // Random is asked even for a fixed value, so scale and angle cost the same calls with or without
  // a range.
  return range.empty() ? random.Between(fallback, fallback) : random.Between(range.front(), range.back());
}

}  // namespace

std::vector<Placement> PlacePieces(Element& element) {
  const Region region = ReadRegion(element);
  const double gap = element.Number("gap");
  const bool fills = !element.Has("count");
  if (fills && gap <= 0) throw ContentError(element.source, "<" + element.name + "> needs 'count' or 'gap'");
  const double count = std::min<double>(std::round(element.Number("count", kMostPieces)), kMostPieces);
  const auto scales = element.Numbers("scale", 1, 2), angles = element.Numbers("rotate", 1, 2);
  Random random(element.Get("seed", "1"));
  element.TakeGroup({"count", "seed", "gap", "scale", "rotate", "ellipse", "rect", "width", "height"});

  std::vector<Placement> placed;
  while (std::ssize(placed) < count) {
    const auto [at, room] = Roomiest(region, placed, gap, random);
    // A given count, up to kMostPieces, is met even where pieces crowd; without one, too little
    // room ends the filling.
    if (fills && room < gap) break;
    placed.push_back({at, Within(scales, 1, random), Within(angles, 0, random), placed.size()});
  }
  std::ranges::stable_sort(placed, {}, [](const Placement& piece) { return piece.at.y; });
  return placed;
}

}  // namespace dalomi::baker
