#pragma once

#include "engine/scene/behaviour.h"

namespace dalomi {

// The first scene of a single-dish app: the maker's logo for five seconds.
class SplashScene : public Behaviour {
 protected:
  void OnCreate() override;
};

// The first scene of the package app: the film on its own object, then the consent scene or the menu.
class IntroVideo : public Behaviour {
 protected:
  void OnStart() override;
};

}  // namespace dalomi
