#pragma once

#include <functional>

#include "engine/canvas/pointer_events.h"

namespace dalomi {

class Button : public PointerHandler {
 public:
  void Configure(const Data& properties) override { properties.Read("interactable", interactable); }
  void OnPointerClick(const PointerEvent&) override;

  bool interactable = true;
  std::function<void()> onClick;
};

// On or off at each click. Its child "mark", if it has one, shows while it is on.
class Toggle : public PointerHandler {
 public:
  // Reads `on`.
  void Configure(const Data& properties) override { properties.Read("on", _isOn); }
  void OnPointerClick(const PointerEvent&) override;

  bool IsOn() const { return _isOn; }
  void SetOn(bool on);

  std::function<void(bool)> onChanged;

 protected:
  void OnCreate() override { ShowMark(); }

 private:
  void ShowMark();

  bool _isOn = false;
};

// Of the toggles below it, switching one on switches the others off.
class ToggleGroup : public Component {
 public:
  void Configure(const Data& properties) override { properties.Read("allow_none", allowsNone); }
  Handle<Toggle> FirstActive() const;

  bool allowsNone = false;
};

// A value chosen along its object's graphic, from left to right. Its child "knob" shows the value.
class Slider : public PointerHandler {
 public:
  // Reads `min`, `max` and `value`.
  void Configure(const Data& properties) override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

  float Value() const { return _value; }
  void SetValue(float value);

  float min = 0;
  float max = 1;
  std::function<void(float)> onChanged;

 protected:
  void OnCreate() override { SetValue(_value); }

 private:
  float _value = 0;
};

// Moves its child "content" under the finger, and lets it coast and spring back after a release.
class ScrollView : public PointerHandler {
 public:
  // Reads `range` as [left, bottom, right, top].
  void Configure(const Data& properties) override { properties.Read("range", range); }
  void OnPointerDown(const PointerEvent&) override { velocity = {0, 0}; }
  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _isDragging = false; }

  Obj Content() const { return Owner()->Child("content"); }

  // The positions that the content may rest at. It does not move along an axis on which this has no extent.
  Rect range;
  // Units a second.
  Vec2 velocity{0, 0};

 protected:
  void OnUpdate() override;

 private:
  Vec2 Within(Vec2 position) const;

  Vec2 _grip{0, 0};
  bool _isDragging = false;
};

}  // namespace dalomi
