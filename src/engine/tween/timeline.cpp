/*
 * Turns elapsed steps into loops and shows the right moment of the present one. Advance adds up
 * the time and PlayTo walks it, calling BeginLoop, Show and RestoreStart, which the property and
 * sequence timelines fill in. A sequence calls PlayTo on its own items, so those run on its clock.
 */
#include "engine/tween/timeline.h"

#include <ranges>

#include "engine/base/log.h"

namespace dalomi {

void Timeline::Advance(double steps) {
  if (IsOrphaned()) return Finish();
  if (isPaused || isPausedWithAll || (steps == 0 && !IsInstant())) return;
  _elapsed += steps;
  PlayTo(_elapsed);
}

// In a yoyo of length 60, time 15 of the second loop shows 45.
void Timeline::ShowInLoop(double time) { Show(loop == Loop::Yoyo && _loopIndex % 2 == 1 ? length - time : time); }

bool Timeline::PlayTo(double time) {
  time -= delay;
  if (time < 0) return false;
  if (_loopIndex < 0) {
    _loopIndex = 0;
    BeginLoop();
  }
  // A long step may cross several loops, and each is shown at its end: with length 60 and three
  // loops, time 130 ends two and shows 10 of the third.
  while (time >= static_cast<double>(length) * (_loopIndex + 1)) {
    ShowInLoop(length);
    if (IsFinished()) return true;
    // A call made while showing has rewound this timeline.
    if (_loopIndex < 0) return false;
    // Without the test for length 0 the loop would not end; kForever, -1, matches no count.
    if (length == 0 || _loopIndex + 1 == loops) {
      Finish();
      if (onComplete) Guarded(Blamed(), onComplete);
      return true;
    }
    if (loop == Loop::Restart) RestoreStart();
    ++_loopIndex;
    BeginLoop();
  }
  ShowInLoop(time - static_cast<double>(length) * _loopIndex);
  return false;
}

void Timeline::Rewind() {
  if (_loopIndex >= 0) RestoreStart();
  _elapsed = 0;
  _loopIndex = -1;
  Revive();
}

PropertyTimeline::PropertyTimeline(Obj target, unsigned properties, Mode mode, Seconds time, Starter starter)
    : _target(target), _properties(properties), _mode(mode), _starter(std::move(starter)) {
  length = ToSteps(time);
}

bool PropertyTimeline::IsOrphaned() const { return !_target || ((_properties & kLooks) && !_target->GetVisual()); }

void PropertyTimeline::BeginLoop() {
  static std::uint32_t newest = 0;
  _number = ++newest;
  // Kept across loops and rewinds, so the start value is read once.
  if (!_setter) _setter = _starter(*_target);
  if (_mode != Mode::TakesOver) return;
  for (std::size_t bit = 0; bit < _target->tweenClaims.size(); ++bit) {
    if (_properties >> bit & 1) _target->tweenClaims[bit] = _number;
  }
}

// A tween of several properties goes on while any of them is still its own.
void PropertyTimeline::Set(float progress) {
  bool is_own = _mode == Mode::Adds || _properties == 0;
  for (std::size_t bit = 0; bit < _target->tweenClaims.size() && !is_own; ++bit) {
    // An overlay has a number but claims nothing, so it yields to a tween that begins to take over
    // later.
    is_own = (_properties >> bit & 1) && _target->tweenClaims[bit] <= _number;
  }
  if (is_own) _setter(*_target, progress);
}

void PropertyTimeline::Show(double time) { Set(length == 0 ? 1 : Eased(easing, static_cast<float>(time / length))); }

void PropertyTimeline::RestoreStart() {
  if (_setter && !IsOrphaned()) _setter(*_target, 0);
}

bool SequenceTimeline::IsOrphaned() const {
  if (!_owner) return true;
  if (loops != kForever) return false;
  auto tweens = _items | std::views::filter([](const Item& item) { return item.timeline != nullptr; });
  // A sequence of calls alone has no tweens to lose, so it goes on.
  return !tweens.empty() && std::ranges::all_of(tweens, [](const Item& item) { return item.timeline->IsOrphaned(); });
}

void SequenceTimeline::Add(int start, std::unique_ptr<Timeline> timeline, std::function<void()> call) {
  length = std::max(length, start + (timeline ? timeline->TotalSteps() : 0));
  const auto place = std::ranges::upper_bound(_items, start, {}, &Item::start);
  _items.insert(place, {start, std::move(timeline), std::move(call)});
}

// A call may kill or restart this very sequence.
void SequenceTimeline::Show(double time) {
  for (std::size_t i = 0; i < _items.size() && _items[i].start <= time && !IsFinished(); ++i) {
    Item& item = _items[i];
    if (item.isDone) continue;
    if (item.timeline) {
      item.isDone =
          item.timeline->IsFinished() || item.timeline->IsOrphaned() || item.timeline->PlayTo(time - item.start);
      continue;
    }
    // Set before the call: a restart within it clears the flag, which the test below notices.
    item.isDone = true;
    Guarded(Blamed(), item.call);
    if (!_items[i].isDone) return;
  }
}

void SequenceTimeline::RestoreStart() {
  // Backwards, so that of two moves, 0 to 10 and then 10 to 20, the first has the last word and
  // leaves 0.
  for (Item& item : std::views::reverse(_items)) {
    if (item.timeline) item.timeline->Rewind();
    item.isDone = false;
  }
}

}  // namespace dalomi
