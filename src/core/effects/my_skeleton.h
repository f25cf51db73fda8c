#pragma once

#include "engine/scene/behaviour.h"

namespace dalomi {

// Fades the skeleton on its object at a steady rate. The rate is worked out from the opacity recorded when the last
// fade ended, not from the opacity at the moment of the call.
class MySkeleton : public Behaviour {
 public:
  // Reads `first_alpha`.
  void Configure(const Data& properties) override { properties.Read("first_alpha", firstAlpha); }

  // With no duration, the opacity is set in the next step.
  void fadeTo(float alpha, Seconds duration);
  // Reaches the skeleton only straight after creation, or through a later fade.
  void setFirstAlpha(float a) { firstAlpha = _startAlpha = _curAlpha = a; }

  float firstAlpha = 1;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float _duration = 0;
  float _startAlpha = 1;
  float _curAlpha = 1;
  float _endAlpha = 1;
  float _time = 0;
  bool _isFadeStart = false;
  bool _isDirect = true;
};

// Fades the skeleton on `object` from the opacity that it has now, in place of any fade under way. The object gets a
// MySkeleton if it has none.
void FadeSkeleton(Obj object, float alpha, Seconds duration);

}  // namespace dalomi
