#pragma once

#include "engine/canvas/widgets.h"

namespace dalomi {

// A button that grows while it is pressed, and clicks with a sound. It refuses every finger but the first.
class MyButton : public Button {
 public:
  enum class ClickSound { DEFAULT, NONE };

  // Reads `pressed_scale` and `silent`.
  void Configure(const Data& properties) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { ShowHover(true); }
  void OnPointerExit(const PointerEvent&) override { ShowHover(false); }
  void OnPointerUp(const PointerEvent&) override;

  void setPressedScale(float scale) { _pressedScale = scale; }

  ClickSound clickSound = ClickSound::DEFAULT;

 protected:
  void OnCreate() override { _originScale = Owner()->scale; }
  void OnDisable() override;

 private:
  void ShowHover(bool is_over);

  Vec2 _originScale{1, 1};
  float _pressedScale = 1.1F;
  bool _isDown = false;
  bool _isOver = true;
};

// A button that swells and sounds as it is pressed, counts its presses, and passes drags on to the scroll view
// around it.
class MubraButton : public PointerHandler {
 public:
  enum class SelectionState { Normal, Pressed, Disabled };

  // Reads `interactable`, `silent`, `pressed_scale` and `seconds`.
  void Configure(const Data& properties) override;
  void OnPointerDown(const PointerEvent&) override { Change(_isPressed, true); }
  void OnPointerUp(const PointerEvent&) override { Change(_isPressed, false); }
  void OnPointerEnter(const PointerEvent&) override { Change(_onHover, true); }
  void OnPointerExit(const PointerEvent&) override { Change(_onHover, false); }
  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override { PassOn(&ScrollView::OnBeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { PassOn(&ScrollView::OnDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { PassOn(&ScrollView::OnEndDrag, event); }

  bool interactable = true;
  bool playClickSound = true;
  float pressedScale = 1.1F;
  Seconds duration = 0.1s;
  std::function<void()> onClick;
  Handle<ScrollView> ScrollRectParent;

 protected:
  void OnCreate() override;

 private:
  void Change(bool& flag, bool value);
  void PassOn(void (ScrollView::*hook)(const PointerEvent&), const PointerEvent& event);

  Vec2 _originScale{1, 1};
  bool _isPressed = false;
  bool _onHover = false;
  SelectionState _curState = SelectionState::Normal;
};

}  // namespace dalomi
