/*
 * Turns the pointer's state in each step into enter, exit, down, up, click and drag calls.
 * Dispatch searches the tree for the topmost blocking graphic, and the nearest handler at or above
 * it becomes the hovered object. A press remembers that object and the nearest one that takes
 * drags, and later steps drag or release those. The hovered, pressed and dragged objects are
 * handles, so one that is destroyed in between reads as absent.
 */
#include "engine/canvas/pointer_events.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/canvas/graphic.h"

namespace dalomi {
namespace {

constexpr float kDragThreshold = 10;

// Looks for the topmost graphic that blocks the pointer.
struct HitSearch {
  // The canvas order and the handled flag pass down by value, so they reach descendants but not
  // siblings.
  void Visit(Object& object, const Affine& to_world, int order, bool is_handled) {
    bool is_clipped = false;
    for (const auto& component : object.Components()) {
      if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) order = canvas->order;
      is_handled = is_handled || dynamic_cast<const PointerHandler*>(component.get());
    }
    if (const auto* graphic = dynamic_cast<const Graphic*>(object.GetVisual().Peek())) {
      // Undo answers (0, 0) for a space scaled to nothing, which would count as a hit on most
      // rectangles.
      const bool has_area = Length(to_world.x) > 0 && Length(to_world.y) > 0;
      const bool is_inside = has_area && graphic->LocalBounds().Contains(to_world.Undo(point));
      is_clipped = graphic->clipsChildren && !is_inside;
      // On equal order the later graphic wins, since it is drawn over the earlier one.
      if (is_inside && graphic->visible && graphic->blocksPointer.value_or(is_handled) &&
          order + graphic->order >= topOrder) {
        topOrder = order + graphic->order;
        top = &object;
      }
    }
    // A point outside a clipping graphic can't hit anything below it.
    if (is_clipped) return;
    for (const auto& child : object.ChildNodes()) {
      if (child->IsActiveSelf()) Visit(*child, to_world * child->ToParent(), order, is_handled);
    }
  }

  Vec2 point;
  Obj top;
  int topOrder = std::numeric_limits<int>::min();
};

Obj NearestHandler(Obj object, bool for_drag) {
  for (; object; object = object->Parent()) {
    const auto handler = object->Get<PointerHandler>();
    if (handler && (!for_drag || handler->TakesDrags())) break;
  }
  return object;
}

}  // namespace

void PointerEvents::Send(Obj target, void (PointerHandler::*hook)(const PointerEvent&)) const {
  if (!target || !target->IsActive()) return;
  // Walks by index and reads the size anew, because a hook may change the components.
  for (std::size_t i = 0; i < target->Components().size(); ++i) {
    auto* handler = dynamic_cast<PointerHandler*>(target->Components()[i].get());
    if (handler && handler->enabled) Guarded(typeid(*handler), [&] { (handler->*hook)(_event); });
  }
}

// The search is skipped while the pointer is up and still, and while it is held away from any widget.
void PointerEvents::Dispatch(const Object& root, const InputQueue::State& input) {
  const bool has_moved = input.position != _event.position;
  _event.position = input.position;
  // While a widget is held the search runs even if the pointer is still, since the widgets may
  // move beneath it.
  if (input.pressed || input.released || (input.held ? static_cast<bool>(_pressed) : has_moved)) {
    HitSearch search{input.position};
    for (const auto& object : root.ChildNodes()) {
      if (object->IsActiveSelf()) search.Visit(*object, object->ToParent(), Canvas::kDefaultOrder, false);
    }
    _isOverWidget = static_cast<bool>(search.top);
    Hover(NearestHandler(search.top, false));
  }
  if (input.pressed) {
    _event.pressPosition = input.position;
    _pressed = _hovered;
    _dragged = NearestHandler(_hovered, true);
    Send(_pressed, &PointerHandler::OnPointerDown);
  } else if (input.held || input.released) {
    Drag();
    if (input.released) Release();
  }
}

void PointerEvents::Hover(Obj target) {
  if (target == _hovered) return;
  // The new target is stored before any hook runs.
  Send(std::exchange(_hovered, target), &PointerHandler::OnPointerExit);
  Send(target, &PointerHandler::OnPointerEnter);
}

void PointerEvents::Drag() {
  if (!_dragged) return;
  if (!_isDragging) {
    // Measured from the press, not from the last step: two moves of 6 the same way make 12 and
    // start the drag.
    if (Distance(_event.position, _event.pressPosition) < kDragThreshold) return;
    _isDragging = true;
    // Emptying the pressed object keeps Release from sending a second up or a click. It also stops
    // the hover search until the release.
    if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp);
    Send(_dragged, &PointerHandler::OnBeginDrag);
  }
  Send(_dragged, &PointerHandler::OnDrag);
}

void PointerEvents::Release() {
  Send(_pressed, &PointerHandler::OnPointerUp);
  // Both may be empty here, which Send ignores.
  if (_pressed == _hovered) Send(_pressed, &PointerHandler::OnPointerClick);
  if (_isDragging) Send(_dragged, &PointerHandler::OnEndDrag);
  _pressed = _dragged = nullptr;
  _isDragging = false;
}

}  // namespace dalomi
