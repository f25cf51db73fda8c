#pragma once

namespace dalomi {

// Evenly spaced marks along a task, each celebrated once. A mark counts only if progress lands just past it, and the
// later marks wait for it.
class Milestones {
 public:
  explicit Milestones(float spacing) : _spacing(spacing) {}

  bool Reach(float progress);
  void Reset() { _particleCnt = 0; }

 private:
  float _spacing;
  int _particleCnt = 0;
};

// The host's "half way there", if `fill` lies between a half and `window_end`.
void CheerHalfWay(float fill, float window_end = 0.501F);

}  // namespace dalomi
