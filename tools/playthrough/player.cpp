/*
 * Turns gestures into pointer input, one world step at a time, and finds the objects they aim at.
 * Longer gestures are built from Press, Slide and Release, which pass through Step, so the two
 * hooks run around each world step. The finger's place and whether it is down are kept between
 * calls: MoveTo starts from where the finger last was, and Press first lifts a finger that an
 * interrupted gesture left down.
 */
#include "playthrough/player.h"

#include <ranges>

namespace dalomi {
namespace {

constexpr int kTapSteps = 5;
constexpr int kStepsBetweenTouches = 6;

// Adds a parent before its children. An inactive child shuts out its whole branch, while one that
// is active but see-through is still searched below.
void CollectShown(Obj parent, std::string_view prefix, std::vector<Obj>& found) {
  for (const Obj child : parent->Children()) {
    if (!child->IsActive()) continue;
    if (child->name.starts_with(prefix) && Player::IsShown(child)) found.push_back(child);
    CollectShown(child, prefix, found);
  }
}

}  // namespace

void Player::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    if (beforeStep) beforeStep();
    _world.Step();
    if (onStep) onStep();
  }
}

bool Player::WaitUntil(const Condition& condition, Seconds limit) {
  // The condition is looked at before each step, so one that already holds costs no step. The look
  // after the loop catches one that came true on the last step.
  for (int left = ToSteps(limit); left > 0 && !condition(); --left) Step();
  return condition();
}

void Player::Press(Vec2 at) {
  Release();
  _isDown = true;
  _world.input.Press(_finger = at);
  Step();
}

void Player::Slide(Vec2 to) {
  _world.input.Move(_finger = to);
  Step();
}

void Player::Release() {
  // Does nothing, and takes no step, when the finger is already up.
  if (!std::exchange(_isDown, false)) return;
  _world.input.Release();
  Step();
}

void Player::BackKey() {
  _world.input.BackKey();
  Step();
}

void Player::MoveTo(Vec2 to, float speed) {
  const Vec2 from = _finger;
  // At the default 700 units a second, 350 units take half a second. At least one step is made, so
  // the finger lands on `to` even from no distance.
  const int steps = std::max(1, ToSteps(Seconds(Distance(from, to) / speed)));
  for (int i = 1; i <= steps; ++i) Slide(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
}

void Player::Tap(Vec2 at) { Hold(at, Seconds(static_cast<float>(kTapSteps) / kStepsPerSecond)); }

void Player::Flick(Vec2 at) {
  Release();
  // Goes to the input directly, because the member functions Press and Release would each step the
  // world in between.
  _world.input.Press(_finger = at);
  _world.input.Release();
  Step(2);
}

void Player::Hold(Vec2 at, Seconds time) {
  HoldUntil(
      at, [] { return false; }, time);
}

bool Player::HoldUntil(Vec2 at, const Condition& condition, Seconds limit) {
  Press(at);
  const bool came_true = WaitUntil(condition, limit);
  Release();
  Step(kStepsBetweenTouches);
  return came_true;
}

void Player::Stroke(const std::vector<Vec2>& points, float speed) {
  Press(points.front());
  for (const Vec2 point : points) MoveTo(point, speed);
  // Rests the finger on the last point for two steps before it lifts. The list of points must not
  // be empty.
  Step(2);
  Release();
  Step(kStepsBetweenTouches);
}

bool Player::RubUntil(Vec2 a, Vec2 b, const Condition& condition, Seconds limit, float speed) {
  _isDown ? MoveTo(a) : Press(a);
  // The share of the way from a to b covered in one step. The lower bound of 1 avoids dividing by
  // zero when the points coincide.
  const float pace = speed / kStepsPerSecond / std::max(Distance(a, b), 1.0F);
  for (int step = 1; step <= ToSteps(limit) && !condition(); ++step) {
    // The distance travelled wraps at 2, one trip there and back: 0 is at a, 1 at b, and 1.5
    // halfway home again.
    Slide(Lerp(b, a, std::abs(1 - std::fmod(static_cast<float>(step) * pace, 2.0F))));
  }
  return condition();
}

void Player::Scribble(const Rect& area, float spacing) {
  std::vector<Vec2> points;
  bool goes_right = true;
  // Runs one row past the bottom and clamps it to the edge, so the edge is covered too. A height
  // of 280 around 0 with spacing 60 gives rows at 140, 80, 20, -40, -100 and -140.
  for (float y = area.max.y; y > area.min.y - spacing; y -= spacing, goes_right = !goes_right) {
    points.emplace_back(goes_right ? area.min.x : area.max.x, std::max(y, area.min.y));
    points.emplace_back(goes_right ? area.max.x : area.min.x, std::max(y, area.min.y));
  }
  Stroke(points);
}

// While one stage fades into the next, the next is the later of the two.
Obj Player::Panel() {
  constexpr int kPanelChild = 3;
  const std::vector<Obj> objects = FindObject("game_panel")->Children();
  for (const Obj object : std::views::reverse(objects)) {
    if (object->IsActive() && object->name.starts_with("Level_") && object->ChildCount() > kPanelChild)
      return object->Child(kPanelChild);
  }
  return nullptr;
}

bool Player::IsShown(Obj object) {
  if (!object || !object->IsActive()) return false;
  const auto visual = object->GetVisual();
  return !visual || (visual->visible && visual->Alpha() > 0.05F);
}

Vec2 Player::SeenAt(Obj object) {
  const Rect bounds = object->GetVisual() ? object->GetVisual()->WorldBounds() : Rect{};
  return bounds.IsEmpty() ? object->WorldPosition() : bounds.Centre();
}

std::vector<Obj> Player::AllShown(std::string_view prefix, Obj root) {
  std::vector<Obj> found;
  CollectShown(root ? root : Panel(), prefix, found);
  return found;
}

Obj Player::FirstShown(std::string_view prefix, Obj root) {
  const std::vector<Obj> found = AllShown(prefix, root);
  return found.empty() ? nullptr : found.front();
}

bool Player::IsPulsing(Obj object) {
  if (!object) return false;
  const Vec2 scale = object->scale;
  // The object is tested again on each look, since the steps taken while watching may remove it.
  return WaitUntil([&] { return object && object->scale != scale; }, 0.2s);
}

float Player::Random(float low, float high) {
  // Keeps 24 of the 32 random bits, which a float holds exactly, so the fraction of the range
  // stays below 1.
  return low + (high - low) * static_cast<float>(_random() >> 8) / static_cast<float>(1 << 24);
}

}  // namespace dalomi
