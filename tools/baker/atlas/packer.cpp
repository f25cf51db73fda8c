/*
 * Finds room for rectangles under a skyline of spans, which run from left to right without gaps
 * over the page's whole width. `Place` tries the left edge of each span, and `Occupy` then lowers
 * the skyline below the chosen place.
 */
#include "baker/atlas/packer.h"

#include <algorithm>

namespace dalomi::baker {

std::optional<PixelRect> Packer::Place(int width, int height) {
  std::optional<PixelRect> best;
  for (size_t first = 0; first < _spans.size() && _spans[first].left + width <= _spans.back().right; ++first) {
    PixelRect rect{_spans[first].left, 0, width, height};
    // The deepest span crossed decides: over depths 10 and 30, the top is at 30.
    for (size_t i = first; i < _spans.size() && _spans[i].left < rect.x + width; ++i)
      rect.y = std::max(rect.y, _spans[i].depth);
    // On a tie the leftmost place wins.
    if (rect.y + height <= _height && (!best || rect.y < best->y)) best = rect;
  }
  if (best) Occupy(*best);
  return best;
}

void Packer::Occupy(const PixelRect& rect) {
  const int right = rect.x + rect.width;
  std::vector<Span> spans;
  // With spans 0–50 and 50–100, a rectangle at 0 that is 70 wide leaves 0–70 and 70–100.
  for (const Span& span : _spans) {
    if (span.left < rect.x) spans.push_back(span);
    if (span.left == rect.x) spans.push_back({rect.x, right, rect.y + rect.height});
    if (span.right > right) spans.push_back({std::max(span.left, right), span.right, span.depth});
  }
  _spans = std::move(spans);
}

}  // namespace dalomi::baker
