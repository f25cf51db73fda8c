#pragma once

#include <deque>

#include "engine/base/math.h"

namespace dalomi {

// The one pointer and the back key, as this step sees them. Positions are world points.
namespace Input {

bool Pressed();
bool Released();
// True from the step of the press up to, but not in, the step of the release.
bool Held();
Vec2 Position();
bool BackKey();
// Whether the pointer was over a canvas widget when this step's pointer events were handed out.
bool IsOverWidget();

}  // namespace Input

// What the window, or a test's hand, did to the pointer and the back key. Each step takes events up to and including
// one press or release, so a tap shorter than a step is still seen as both.
class InputQueue {
 public:
  struct State {
    Vec2 position{0, 0};
    bool pressed = false;
    bool released = false;
    bool held = false;
    bool backKey = false;
  };

  void Press(Vec2 at) { _events.push_back({Kind::Press, at}); }
  void Move(Vec2 to) { _events.push_back({Kind::Move, to}); }
  void Release() { _events.push_back({Kind::Release, {}}); }
  void BackKey() { _events.push_back({Kind::BackKey, {}}); }

  void BeginStep();
  const State& Current() const { return _state; }

 private:
  enum class Kind { Press, Move, Release, BackKey };
  struct Event {
    Kind kind;
    Vec2 at;
  };

  std::deque<Event> _events;
  State _state;
};

}  // namespace dalomi
