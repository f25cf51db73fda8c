#pragma once

#include "engine/engine.h"

namespace dalomi {

// Asks for the button of a named colour to be held for two seconds, which a young child does not do by chance.
// It is shown by activating its object, and hides itself on success or at a tap on its dark background.
class ParentGate : public Behaviour {
 public:
  enum class EColor { Yellow, Red, Green };
  static constexpr float PRESS_TIME = 2;

  void Configure(const Data& properties) override;

  std::function<void()> onSuccess;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Routine AddSliderValue();

  Handle<Text> text;
  std::vector<Obj> btns;
  Handle<Slider> slider;
  EColor _targetColor = EColor::Yellow;
};

}  // namespace dalomi
