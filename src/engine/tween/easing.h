#pragma once

namespace dalomi {

// OutQuad is what a tween uses unless told otherwise; a sequence as a whole is always linear.
enum Easing {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  OutCirc,
  InBack,
  OutBack,
  OutBounce,
  InFlash,  // Hangs back, then snaps to its end.
};

// How far along a tween is at `t` from 0 to 1. Exactly 1 at the end.
float Eased(Easing easing, float t);

}  // namespace dalomi
