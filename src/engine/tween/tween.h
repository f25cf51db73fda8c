#pragma once

#include <functional>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "engine/tween/easing.h"

namespace dalomi {

class Timeline;

enum class Loop { Restart, Yoyo };
enum class Turn { Shortest, Full };
inline constexpr int kForever = -1;

// A handle to a running change of one property. Making one starts it; it takes its start value at its first update,
// lands exactly on its end value, and dies with its target. Everything here does nothing to a tween that is over.
//
// A tween that goes to a value takes the property away from older tweens for good; their callbacks still fire.
// Punches, shakes and additive tweens only draw over older ones while they last.
class Tween {
 public:
  Tween() = default;

  // Positions are local unless the name says otherwise.
  static Tween Move(Obj target, Vec2 to, Seconds time);
  static Tween MoveX(Obj target, float to, Seconds time);
  static Tween MoveY(Obj target, float to, Seconds time);
  static Tween MoveWorld(Obj target, Vec2 to, Seconds time);
  // Additive: these combine with whatever else moves or turns the target.
  static Tween MoveBy(Obj target, Vec2 offset, Seconds time);
  static Tween MoveWorldBy(Obj target, Vec2 offset, Seconds time);
  static Tween RotateBy(Obj target, float degrees, Seconds time);
  static Tween Jump(Obj target, Vec2 to, float height, int jumps, Seconds time);
  static Tween JumpWorld(Obj target, Vec2 to, float height, int jumps, Seconds time);
  // Cubic curves from where the target is, at an even speed. Each is three points: its end, then its two controls.
  static Tween Path(Obj target, std::vector<Vec2> curves, Seconds time);

  static Tween Scale(Obj target, Vec2 to, Seconds time);
  static Tween Scale(Obj target, float to, Seconds time) { return Scale(target, {to, to}, time); }
  // A full turn counts from the present angle taken within one circle, so 360 is always a whole turn from upright.
  static Tween Rotate(Obj target, float to, Seconds time, Turn turn = Turn::Shortest);
  static Tween RotateY(Obj target, float to, Seconds time, Turn turn = Turn::Shortest);

  // Swings by `punch` and back, `vibrato` times a second and ever less; `elasticity` is how far it swings past rest.
  static Tween PunchScale(Obj target, Vec2 punch, Seconds time, int vibrato = 10, float elasticity = 1);
  static Tween PunchPosition(Obj target, Vec2 punch, Seconds time, int vibrato = 10, float elasticity = 1);
  static Tween PunchRotation(Obj target, float punch, Seconds time, int vibrato = 10, float elasticity = 1);
  // Jolts to and fro, dying away; `randomness` is how many degrees each jolt may stray from straight back.
  static Tween ShakePosition(Obj target, Vec2 strength, Seconds time, int vibrato = 10, float randomness = 90);
  static Tween ShakeScale(Obj target, Vec2 strength, Seconds time, int vibrato = 10, float randomness = 90);
  static Tween ShakeRotation(Obj target, float strength, Seconds time, int vibrato = 10, float randomness = 90);

  // These change the target's sprite, skeleton or canvas graphic.
  static Tween Fade(Obj target, float alpha, Seconds time);
  static Tween Tint(Obj target, Color to, Seconds time);
  static Tween Fill(Obj image, float to, Seconds time);
  // Anything else: `set` is called with values from `from` to `to`, for as long as `target` lives.
  static Tween Value(Obj target, float from, float to, Seconds time, std::function<void(float)> set);

  // These reach the tweens of the target's position, scale and rotation that are not part of a sequence.
  static void Kill(Obj target);
  static void Pause(Obj target);
  static void Resume(Obj target);
  static void Restart(Obj target);
  // The same for its colour, alpha and fill.
  static void KillFades(Obj target);
  // Tweens made after PauseAll run.
  static void PauseAll();
  static void ResumeAll();

  Tween Ease(Easing easing) const;
  Tween Delay(Seconds delay) const;
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  Tween OnComplete(std::function<void()> call) const;

  bool IsAlive() const;
  // Leaves the property where it stands, and calls nothing.
  void Kill() const;
  void Pause() const;
  void Resume() const;
  void Restart() const;

 protected:
  friend class Sequence;
  explicit Tween(std::unique_ptr<Timeline> timeline);

  Handle<Timeline> _timeline;
};

// Tweens, waits and calls in a row; see Behaviour::NewSequence. Tweens are handed over in the step that made them.
// A looping sequence puts its tweens' start values back each time round. It skips tweens whose target is gone, and an
// endless one ends when all are.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Handle<Component> owner);

  Sequence Append(Tween tween) const;
  // Starts together with what was appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(Seconds at, Tween tween) const;
  Sequence Wait(Seconds time) const;
  Sequence Call(std::function<void()> call) const;

 private:
  Sequence Place(int start, Tween tween) const;
};

}  // namespace dalomi
