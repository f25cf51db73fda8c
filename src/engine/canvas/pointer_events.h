#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/input.h"

namespace dalomi {

struct PointerEvent {
  // World points.
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  // 0 is the mouse or the first finger.
  int pointerId = 0;
};

// A component that hears the pointer over its object's graphics, and those of its descendants that have no handler of
// their own.
class PointerHandler : public Behaviour {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, if the press and the release were both on it.
  virtual void OnPointerClick(const PointerEvent&) {}

  // A drag goes to the nearest handler that takes drags. If that is not the one pressed, the press ends without a
  // click.
  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// Finds what the pointer is over and hands out the step's pointer events.
class PointerEvents {
 public:
  void Dispatch(const Object& root, const InputQueue::State& input);
  bool IsOverWidget() const { return _isOverWidget; }

 private:
  void Hover(Obj target);
  void Drag();
  void Release();
  void Send(Obj target, void (PointerHandler::*hook)(const PointerEvent&)) const;

  PointerEvent _event;
  Obj _hovered;
  Obj _pressed;
  Obj _dragged;
  bool _isDragging = false;
  bool _isOverWidget = false;
};

}  // namespace dalomi
