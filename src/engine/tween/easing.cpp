/*
 * Maps plain progress to eased progress, one formula for each curve; OutQuad, OutCubic and OutBack
 * are the In curves mirrored through `rest`.
 */
#include "engine/tween/easing.h"

#include "engine/base/math.h"

namespace dalomi {
namespace {

float Back(float t) {
  constexpr float kOvershoot = 1.70158F;
  // Dips below zero first: at t = 0.5 it is about -0.09.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each half as long as the one before.
float Bounce(float t) {
  // The fall takes 1 unit of x and the rebounds 1, 0.5 and 0.25, which makes 2.75.
  const float x = t * 2.75F;
  // Touches 1 at `middle` plus or minus `half`; the first rebound dips to 0.75.
  const auto arc = [x](float middle, float half) { return 1 - half * half + (x - middle) * (x - middle); };
  if (x < 1) return x * x;
  if (x < 2) return arc(1.5F, 0.5F);
  return x < 2.5F ? arc(2.25F, 0.25F) : arc(2.625F, 0.125F);
}

}  // namespace

float Eased(Easing easing, float t) {
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (easing) {
    case Linear:
      return t;
    case InSine:
      return 1 - std::cos(t * kPi / 2);
    case OutSine:
      return std::sin(t * kPi / 2);
    case InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case InQuad:
    case InFlash:
      return t * t;
    case OutQuad:
      return 1 - rest * rest;
    case InOutQuad:
      return t < 0.5F ? 2 * t * t : 1 - 2 * rest * rest;
    case InCubic:
      return t * t * t;
    case OutCubic:
      return 1 - rest * rest * rest;
    case OutCirc:
      return std::sqrt(1 - rest * rest);
    case InBack:
      return Back(t);
    case OutBack:
      return 1 - Back(rest);
    case OutBounce:
      return Bounce(t);
  }
  return t;
}

}  // namespace dalomi
