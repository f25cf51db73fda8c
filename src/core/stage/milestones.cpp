/*
 * Decides when progress along a task deserves a cheer.
 */
#include "core/stage/milestones.h"

#include "core/app/util.h"

namespace dalomi {

bool Milestones::Reach(float progress) {
  constexpr float kWindow = 0.02F;
  const float mark = static_cast<float>(_particleCnt + 1) * _spacing;
  // With a spacing of 0.25, the first mark takes 0.26 but not 0.27 or more.
  if (progress <= mark || progress >= mark + kWindow) return false;
  ++_particleCnt;
  return true;
}

void CheerHalfWay(float fill, float window_end) {
  if (fill > 0.5F && fill < window_end) PlayEffect(fmt::format("eff_fleni_fb_{}", Random::Int(6, 8)));
}

}  // namespace dalomi
