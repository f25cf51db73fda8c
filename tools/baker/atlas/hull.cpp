/*
 * Finds a convex outline of at most eight corners from an image's visible pixels. FindHull gathers
 * the row ends, wraps them in a convex hull and then drops the corners that cost the least area.
 */
#include "baker/atlas/hull.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace dalomi::baker {
namespace {

constexpr size_t kMostCorners = 8;
constexpr int kSolidAlpha = 128;

// Twice the signed area of the triangle; 0 if the points lie on a line.
double Turn(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::vector<Point> RowEnds(const Image& image, int leastAlpha) {
  std::vector<Point> points;
  for (int y = 0; y < image.height; ++y) {
    int left = 0, right = image.width;
    while (left < right && image.Alpha(left, y) < leastAlpha) ++left;
    while (left < right && image.Alpha(right - 1, y) < leastAlpha) --right;
    if (left == right) continue;
    for (const double x : {left, right}) points.insert(points.end(), {{x, y + 0.0}, {x, y + 1.0}});
  }
  return points;
}

std::vector<Point> ConvexHull(std::vector<Point> points) {
  std::ranges::sort(points, {}, [](Point point) { return std::pair(point.x, point.y); });
  std::vector<Point> hull;
  for (int half = 0; half < 2; ++half) {
    const size_t start = hull.size();
    for (const Point point : points) {
      while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) >= 0) hull.pop_back();
      hull.push_back(point);
    }
    // The last point of one half begins the other, so it is dropped here.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

}  // namespace

std::vector<Point> FindHull(const Image& image) {
  std::vector<Point> points;
  // Solid pixels are tried first, then any that show; 0 accepts all, so a clear image yields its
  // whole rectangle.
  for (const int leastAlpha : {kSolidAlpha, 1, 0}) {
    if (points.empty()) points = RowEnds(image, leastAlpha);
  }
  std::vector<Point> hull = ConvexHull(points);
  const auto loss = [&](size_t i) {
    return std::abs(Turn(hull[(i + hull.size() - 1) % hull.size()], hull[i], hull[(i + 1) % hull.size()]));
  };
  // Losses are measured anew for each removal, since it changes the neighbours of two corners.
  while (hull.size() > kMostCorners) {
    size_t least = 0;
    for (size_t i = 1; i < hull.size(); ++i) {
      if (loss(i) < loss(least)) least = i;
    }
    hull.erase(hull.begin() + static_cast<ptrdiff_t>(least));
  }
  return hull;
}

}  // namespace dalomi::baker
