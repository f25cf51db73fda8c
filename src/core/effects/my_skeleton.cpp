/*
 * Changes an object's opacity in small steps. fadeTo only records the request, and OnUpdate
 * carries it out in later frames. FadeSkeleton records the present opacity first, because the rate
 * is worked out from that start.
 */
#include "core/effects/my_skeleton.h"

namespace dalomi {

void MySkeleton::OnCreate() {
  setFirstAlpha(firstAlpha);
  _isDirect = true;
}

void MySkeleton::fadeTo(float alpha, Seconds duration) {
  _time = 0;
  _duration = duration.count();
  _endAlpha = Clamp01(alpha);
  _isFadeStart = true;
  // A zero duration stops here with _startAlpha at the target. The next update writes it and ends
  // the fade before reaching the division by _duration.
  if (_duration > 0) return;
  _startAlpha = _endAlpha;
  _isDirect = true;
}

void MySkeleton::OnUpdate() {
  if (std::exchange(_isDirect, false)) Owner()->SetAlpha(_curAlpha = _startAlpha);
  if (!_isFadeStart) return;
  if (_time >= _duration) {
    _isFadeStart = false;
    _startAlpha = _curAlpha = Owner()->Alpha();
    return;
  }
  _time += Time::Delta();
  // From 1 to 0 in 0.5 s the rate is -2 a second, so a frame of 0.02 s takes off 0.04.
  Owner()->SetAlpha(Owner()->Alpha() + (_endAlpha - _startAlpha) / _duration * Time::Delta());
  _curAlpha = Owner()->Alpha();
}

void FadeSkeleton(Obj object, float alpha, Seconds duration) {
  auto fader = object->Get<MySkeleton>();
  if (!fader) fader = object->Add<MySkeleton>();
  // A new fader writes its start value in its first update. Recording the object's own opacity
  // here keeps that write from making it jump.
  fader->setFirstAlpha(object->Alpha());
  fader->fadeTo(alpha, duration);
}

}  // namespace dalomi
