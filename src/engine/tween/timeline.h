#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tween.h"

namespace dalomi {

// What a Tween handle names: a stretch of whole steps with a delay, loops and a completion.
class Timeline : public Task {
 public:
  void Advance(double steps) final;
  bool IsInstant() const final { return TotalSteps() == 0; }
  bool SurvivesScene() const final { return !IsOrphaned(); }

  // Plays on to `time` steps from its beginning. Returns whether that is the end.
  bool PlayTo(double time);
  void Rewind();
  // An endless timeline counts as one loop.
  int TotalSteps() const { return delay + length * std::max(loops, 1); }
  virtual bool IsOrphaned() const = 0;

  int length = 0;
  int delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Easing easing = OutQuad;
  std::function<void()> onComplete;
  bool isPaused = false;
  bool isPausedWithAll = false;

 protected:
  virtual void BeginLoop() = 0;
  virtual void Show(double time) = 0;
  virtual void RestoreStart() = 0;
  virtual const std::type_info& Blamed() const { return typeid(Tween); }

 private:
  void ShowInLoop(double time);

  double _elapsed = 0;
  int _loopIndex = -1;
};

// The properties that tweens compete for.
enum Property : unsigned {
  kPositionX = 1 << 0,
  kPositionY = 1 << 1,
  kPosition = kPositionX | kPositionY,
  kScale = 1 << 2,
  kAngle = 1 << 3,
  kYaw = 1 << 4,
  kTransform = kPosition | kScale | kAngle | kYaw,
  kAlpha = 1 << 5,
  kTint = 1 << 6,
  kFill = 1 << 7,
  kLooks = kAlpha | kTint | kFill,
};

// Changes one property of one object.
class PropertyTimeline : public Timeline {
 public:
  enum class Mode { TakesOver, Overlays, Adds };
  // Sets the property for a progress from 0 to 1.
  using Setter = std::function<void(Object&, float)>;
  // Reads the start value, at the first update, and returns the setter.
  using Starter = std::function<Setter(Object&)>;

  PropertyTimeline(Obj target, unsigned properties, Mode mode, Seconds time, Starter starter);
  bool IsOrphaned() const override;
  bool Changes(Obj target, unsigned properties) const { return target == _target && (properties & _properties); }

 protected:
  void BeginLoop() override;
  void Show(double time) override;
  void RestoreStart() override;

 private:
  void Set(float progress);

  Obj _target;
  unsigned _properties;
  Mode _mode;
  Starter _starter;
  Setter _setter;
  std::uint32_t _number = 0;
};

// Plays other timelines and calls at fixed offsets.
class SequenceTimeline : public Timeline {
 public:
  explicit SequenceTimeline(Handle<Component> owner) : _owner(owner) {}
  bool IsOrphaned() const override;
  void Add(int start, std::unique_ptr<Timeline> timeline, std::function<void()> call);

  int lastStart = 0;

 protected:
  void BeginLoop() override {}
  void Show(double time) override;
  void RestoreStart() override;
  const std::type_info& Blamed() const override { return typeid(*_owner.operator->()); }

 private:
  struct Item {
    int start;
    std::unique_ptr<Timeline> timeline;
    std::function<void()> call;
    bool isDone = false;
  };

  Handle<Component> _owner;
  std::vector<Item> _items;
};

}  // namespace dalomi
