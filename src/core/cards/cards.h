#pragma once

#include "engine/scene/behaviour.h"

namespace dalomi {

// A reward card. Made active, its picture bounces in the middle of the screen and flies to its place in the strip.
class CardObject : public Behaviour {
 protected:
  void OnEnable() override;
};

// A card of the ending's gallery. A tap brings it forward with a spin; another tap, or three seconds, puts it back.
class EndingCardObject : public Behaviour {
 public:
  enum class CardState { None, ScaleUp, ScaleDown };

  void ClickEndingCard();
  void CardDown();

  CardState cardState = CardState::None;

 protected:
  void OnCreate() override;
  void OnStart() override { DefaultPos = Owner()->position; }
  void OnUpdate() override;

 private:
  void CardUp();
  void RoteatShineImage();
  void Lift(int orders);

  Obj Card_Background;
  Obj Shine_Image;
  Obj Card_Image;
  Vec2 DefaultPos{0, 0};
  // Counts down from the tap; at half way the card has settled.
  float RotateSpeed = 0;
};

}  // namespace dalomi
