#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace dalomi {

// A child at the screen. It looks at the scene to see what is shown and where, and acts only through the pointer and
// the back key, at a hand's speed. Each action steps the world until it is done. Points are world points.
class Player {
 public:
  using Condition = std::function<bool()>;
  // Units a second.
  static constexpr float kHandSpeed = 700;

  explicit Player(World& world, std::uint32_t seed = 0) : _world(world), _random(seed) {}

  void Step(int steps = 1);
  void Wait(Seconds time) { Step(ToSteps(time)); }
  // Whether it came true in time.
  bool WaitUntil(const Condition& condition, Seconds limit);

  // These take one step each. Press first lifts a finger that is down.
  void Press(Vec2 at);
  void Slide(Vec2 to);
  void Release();
  void BackKey();
  void MoveTo(Vec2 to, float speed = kHandSpeed);
  bool IsDown() const { return _isDown; }
  Vec2 FingerPosition() const { return _finger; }

  void Tap(Vec2 at);
  // Down and up again between two steps.
  void Flick(Vec2 at);
  void Hold(Vec2 at, Seconds time);
  bool HoldUntil(Vec2 at, const Condition& condition, Seconds limit);
  // Presses, passes through the points in turn, and lifts.
  void Stroke(const std::vector<Vec2>& points, float speed = kHandSpeed);
  void Drag(Vec2 from, Vec2 to, float speed = kHandSpeed) { Stroke({from, to}, speed); }
  // To and fro between two points, pressing at the first unless the finger is down already. It stays down.
  bool RubUntil(Vec2 a, Vec2 b, const Condition& condition, Seconds limit, float speed = kHandSpeed);
  // One zigzag over the area, in rows `spacing` apart.
  void Scribble(const Rect& area, float spacing);

  // The panel of the stage on screen, and the canvas.
  static Obj Panel();
  static Obj Canvas() { return FindObject("canvas"); }
  // Active, and not see-through if it draws anything itself.
  static bool IsShown(Obj object);
  // The middle of what it draws; its position if it draws nothing.
  static Vec2 SeenAt(Obj object);
  // Shown objects of the panel, or of `root`, whose names begin with `prefix`, in the order of the tree.
  static std::vector<Obj> AllShown(std::string_view prefix, Obj root = nullptr);
  static Obj FirstShown(std::string_view prefix, Obj root = nullptr);
  // Whether something makes it swell and shrink, as hints do; this takes a few steps of watching.
  bool IsPulsing(Obj object);

  // The player's own whims, apart from the game's random generator.
  float Random(float low, float high);
  Vec2 RandomPoint() { return {Random(0, kDesignSize.x), Random(0, kDesignSize.y)}; }

  // Names what it is about to do, for screenshots and for the report of a stall.
  void Begin(const std::string& step_name) { stepName = step_name; }
  std::string stepName;
  std::function<void()> beforeStep;
  // Called after every step of the world. It may throw, to take the player away from a gesture.
  std::function<void()> onStep;

 private:
  World& _world;
  std::mt19937 _random;
  Vec2 _finger{0, 0};
  bool _isDown = false;
};

}  // namespace dalomi
