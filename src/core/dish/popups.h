#pragma once

#include "engine/scene/behaviour.h"

namespace dalomi {

class GameManager;

// A question asked while the dish is paused, with the buttons "yes" and "no". No resumes the dish.
class PauseQuestion : public Behaviour {
 public:
  void Setting(Handle<GameManager> gm) { _gamemanager = gm; }
  virtual void YesClicked() = 0;
  void NoClicked();

 protected:
  void OnCreate() override;

  Handle<GameManager> _gamemanager;
};

// Return to the main menu?
class YesOrNo : public PauseQuestion {
 public:
  void YesClicked() override;

 protected:
  void OnStart() override;
};

// Skip this stage? No screen asks it at present.
class SkipOrContinue : public PauseQuestion {
 public:
  void YesClicked() override;
};

}  // namespace dalomi
