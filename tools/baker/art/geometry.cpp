/*
 * Reduces SVG transforms to their linear part and path data to a rough box. Then takes one
 * function at a time off a transform list and multiplies in the matrix that Step makes of it.
 * RoughBounds cuts a path at its command letters and feeds the pieces in order to one PathWalker,
 * which carries the pen and the subpath's start between them.
 */
#include "baker/art/geometry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <span>

namespace dalomi::baker {
namespace {

// Shifts and unknown names give the identity. Names are matched by their ends because a later one
// can follow spaces or commas. For scale(2), n[0] and n.back() are the same number.
Linear Step(std::string_view name, const std::vector<double>& n) {
  if (n.empty()) return {};
  const double angle = n[0] * std::numbers::pi / 180;
  if (name.ends_with("scale")) return {n[0], 0, 0, n.back()};
  if (name.ends_with("rotate")) return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
  if (name.ends_with("matrix") && n.size() == 6) return {n[0], n[1], n[2], n[3]};
  return {};
}

// Follows path commands and notes points that the path passes through or near.
class PathWalker {
 public:
  void Walk(char command, std::span<const double> numbers) {
    static const std::map<int, size_t> kArguments = {{'m', 2}, {'l', 2}, {'t', 2}, {'h', 1}, {'v', 1},
                                                     {'q', 4}, {'s', 4}, {'c', 6}, {'a', 7}};
    const auto found = kArguments.find(std::tolower(command));
    if (found == kArguments.end()) {
      _pen = _start;
      return;
    }
    // A letter may have several groups of arguments; an incomplete last one is dropped. In "m 0 0
    // 10 0" the second pair acts as a line, so the start comes from the first.
    for (size_t i = 0; i + found->second <= numbers.size(); i += found->second) {
      Segment(found->first, std::islower(command) ? _pen : Point{}, numbers.subspan(i, found->second));
      if (found->first == 'm' && i == 0) _start = _pen;
    }
  }

  Box Bounds() const {
    if (_points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(_points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(_points, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
  }

 private:
  void Segment(int kind, Point origin, std::span<const double> n) {
    const auto at = [&](size_t i) { return Point{origin.x + n[i], origin.y + n[i + 1]}; };
    const Point end = kind == 'h'   ? Point{origin.x + n[0], _pen.y}
                      : kind == 'v' ? Point{_pen.x, origin.y + n[0]}
                                    : at(n.size() - 2);
    const Point middle{(_pen.x + end.x) / 2, (_pen.y + end.y) / 2};
    // A quadratic's middle is halfway from the chord's middle to the control point: (0,0) to
    // (20,0) with control (10,20) gives (10,10).
    if (kind == 'q' || kind == 's') _points.push_back({(middle.x + at(0).x) / 2, (middle.y + at(0).y) / 2});
    if (kind == 'c') {
      _points.push_back({middle.x / 4 + (at(0).x + at(2).x) * 3 / 8, middle.y / 4 + (at(0).y + at(2).y) * 3 / 8});
    }
    if (kind == 'a' && n[0] > 0 && n[1] > 0) AddArcMiddle(middle, end, n);
    _points.push_back(_pen = end);
  }

  void AddArcMiddle(Point middle, Point end, std::span<const double> n) {
    // Dividing by the radii turns the ellipse into a unit circle, its tilt ignored. From (0,0) to
    // (20,0) with radii 10 and sweep 1, `half` is (1,0), `rise` is 1 and the point is (10,-10).
    const Point half{(end.x - middle.x) / n[0], (end.y - middle.y) / n[1]};
    const double length = std::max(std::hypot(half.x, half.y), 1e-9);
    const double toCentre = std::sqrt(std::max(0.0, 1 - length * length));
    const double rise = (std::max(1.0, length) + (n[3] != 0 ? toCentre : -toCentre)) * (n[4] != 0 ? 1 : -1) / length;
    _points.push_back({middle.x + half.y * rise * n[0], middle.y - half.x * rise * n[1]});
  }

  Point _pen;
  Point _start;
  std::vector<Point> _points;
};

}  // namespace

Linear Linear::Then(std::string_view transform) const {
  const size_t open = transform.find('('), close = transform.find(')');
  if (close == std::string_view::npos || open > close) return *this;
  const Linear m = Step(transform.substr(0, open), ReadNumbers(transform.substr(open, close - open)));
  return Linear{a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d}.Then(
      transform.substr(close + 1));
}

// The root of the area's growth: scale(2,8) gives 4.
double Linear::Scale() const { return std::max(std::sqrt(std::abs(a * d - b * c)), 1e-3); }

Point Linear::LocalDirection(Point direction) const {
  // This is the inverse times the determinant, so the length takes the determinant's sign. Under
  // scale(-1,1), direction (1,0) gives (1,0) and length -1, hence (-1,0).
  const Point local{d * direction.x - c * direction.y, a * direction.y - b * direction.x};
  const double length = std::copysign(std::max(std::hypot(local.x, local.y), 1e-9), a * d - b * c);
  return {local.x / length, local.y / length};
}

std::vector<double> ReadNumbers(std::string_view text) {
  std::vector<double> numbers;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data(); next < end;) {
    double number = 0;
    const auto [stop, error] = std::from_chars(next, end, number);
    if (error == std::errc()) numbers.push_back(number);
    // A failed read leaves `stop` at `next`, so one character is skipped; this also makes sure
    // that the loop ends.
    next = std::max(stop, next + 1);
  }
  return numbers;
}

Box RoughBounds(std::string_view path) {
  constexpr std::string_view kCommands = "MmLlHhVvCcSsQqTtAaZz";
  PathWalker walker;
  for (size_t start = path.find_first_of(kCommands); start != std::string_view::npos;) {
    const size_t end = path.find_first_of(kCommands, start + 1);
    walker.Walk(path[start], ReadNumbers(path.substr(start, end - start)));
    start = end;
  }
  return walker.Bounds();
}

}  // namespace dalomi::baker
