/*
 * Gives game code one snapshot of the pointer and back key per step, which BeginStep replays from
 * the queued events.
 */
#include "engine/scene/input.h"

#include "engine/canvas/pointer_events.h"
#include "engine/scene/world.h"

namespace dalomi {

bool Input::Pressed() { return World::Get().input.Current().pressed; }
bool Input::Released() { return World::Get().input.Current().released; }
bool Input::Held() { return World::Get().input.Current().held; }
Vec2 Input::Position() { return World::Get().input.Current().position; }
bool Input::BackKey() { return World::Get().input.Current().backKey; }
bool Input::IsOverWidget() { return World::Get().pointerEvents->IsOverWidget(); }

void InputQueue::BeginStep() {
  _state.pressed = _state.released = _state.backKey = false;
  // A press, release or back key ends the step's share: of a queued press, move and release, this
  // step takes the press and the next one the other two.
  while (!_events.empty() && !_state.pressed && !_state.released && !_state.backKey) {
    const Event event = _events.front();
    _events.pop_front();
    switch (event.kind) {
      case Kind::Press:
        // A press while already held just moves the pointer, as a release while not held changes
        // nothing.
        _state.pressed = !_state.held;
        _state.held = true;
        [[fallthrough]];
      case Kind::Move:
        _state.position = event.at;
        break;
      case Kind::Release:
        _state.released = _state.held;
        _state.held = false;
        break;
      case Kind::BackKey:
        _state.backKey = true;
        break;
    }
  }
}

}  // namespace dalomi
