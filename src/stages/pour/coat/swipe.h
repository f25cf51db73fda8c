#pragma once

#include <optional>

#include "engine/base/math.h"

namespace dalomi {

// How far up or down a finger has come since it was first seen held. Only Forget starts it afresh, so a swipe whose
// release fell into a lock lends its start to the next.
class Swipe {
 public:
  // Does nothing if it has a start already.
  void StartAt(Vec2 touch) { _beginPos = _beginPos.value_or(touch); }
  void Forget() { _beginPos.reset(); }
  bool HasFallen(Vec2 touch, float distance) const { return _beginPos && touch.y < _beginPos->y - distance; }
  bool HasRisen(Vec2 touch, float distance) const { return _beginPos && touch.y > _beginPos->y + distance; }

 private:
  std::optional<Vec2> _beginPos;
};

}  // namespace dalomi
