/*
 * Builds the timelines behind the Tween functions. An Access says how a property is read and
 * written and which claim bits it uses, and the builders turn it into a PropertyTimeline. Each
 * timeline gets a starter, run when its first loop begins, which returns the setter called at each
 * update. A delayed tween therefore starts from where the target is once the delay is over.
 */
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween.h"

namespace dalomi {
namespace {

using Mode = PropertyTimeline::Mode;
using Setter = PropertyTimeline::Setter;
using Made = std::unique_ptr<Timeline>;

// A property that tweens can read and write.
template <class T>
struct Access {
  unsigned property;
  T (*get)(const Object&);
  void (*set)(Object&, T);
};

constexpr Access<Vec2> kLocal{kPosition, [](const Object& o) { return o.position; },
                              [](Object& o, Vec2 v) { o.position = v; }};
// Claims the same bits as kLocal, so local and world moves compete.
constexpr Access<Vec2> kWorld{kPosition, [](const Object& o) { return o.WorldPosition(); },
                              [](Object& o, Vec2 v) { o.SetWorldPosition(v); }};
// One bit only, so MoveX and MoveY can run side by side, while a newer Move takes both away.
constexpr Access<float> kX{kPositionX, [](const Object& o) { return o.position.x; },
                           [](Object& o, float v) { o.position.x = v; }};
constexpr Access<float> kY{kPositionY, [](const Object& o) { return o.position.y; },
                           [](Object& o, float v) { o.position.y = v; }};
constexpr Access<Vec2> kSize{kScale, [](const Object& o) { return o.scale; }, [](Object& o, Vec2 v) { o.scale = v; }};
constexpr Access<float> kRoll{kAngle, [](const Object& o) { return o.angle; }, [](Object& o, float v) { o.angle = v; }};
constexpr Access<float> kSpin{kYaw, [](const Object& o) { return o.yaw; }, [](Object& o, float v) { o.yaw = v; }};
constexpr Access<float> kOpacity{kAlpha, [](const Object& o) { return o.Alpha(); },
                                 [](Object& o, float v) { o.SetAlpha(v); }};
// Claims the alpha too, so a newer Tint stops a running Fade.
constexpr Access<Color> kColor{kAlpha | kTint, [](const Object& o) { return o.GetVisual()->GetColor(); },
                               [](Object& o, Color v) { o.SetColor(v); }};
constexpr Access<float> kFilled{kFill, [](const Object& o) { return o.Get<Image>()->Fill(); },
                                [](Object& o, float v) { o.Get<Image>()->SetFill(v); }};

// `value_at(start, progress)` gives the property's value.
template <class T, class ValueAt>
Made Follow(Obj target, Access<T> access, Mode mode, Seconds time, ValueAt value_at) {
  access.get(*target);  // A target without this property is the caller's fault, so it fails here.
  return std::make_unique<PropertyTimeline>(target, access.property, mode, time, [=](Object& first) -> Setter {
    // `start` is fixed in the setter, so loops and rewinds work from the same value.
    return [=, start = access.get(first)](Object& object, float t) { access.set(object, value_at(start, t)); };
  });
}

template <class T>
Made GoTo(Obj target, Access<T> access, T to, Seconds time) {
  return Follow(target, access, Mode::TakesOver, time, [to](T start, float t) { return Lerp(start, to, t); });
}

template <class T>
Made Add(Obj target, Access<T> access, T amount, Seconds time) {
  access.get(*target);
  return std::make_unique<PropertyTimeline>(target, access.property, Mode::Adds, time, [=](Object&) -> Setter {
    // `added` is what this tween has put in so far, and an update writes just the difference. For
    // an amount of 10, going from 0.2 to 0.5 adds 3; going back to 0 before a restart takes the
    // whole share out again.
    return [=, added = T{}](Object& object, float t) mutable {
      access.set(object, access.get(object) + (amount * t - added));
      added = amount * t;
    };
  });
}

Made TurnTo(Obj target, Access<float> access, float to, Turn turn, Seconds time) {
  return Follow(target, access, Mode::TakesOver, time, [=](float start, float t) {
    // A full turn from 370 to 360 starts at 10 and turns 350 degrees. The shortest from 350 to 10
    // starts at -10, which looks the same as 350, and turns 20. Either way it ends on `to` itself.
    return Lerp(turn == Turn::Full ? std::fmod(start, 360.0F) : to - std::remainder(to - start, 360.0F), to, t);
  });
}

Made Leap(Obj target, Access<Vec2> access, Vec2 to, float height, int jumps, Seconds time) {
  Made made = Follow(target, access, Mode::TakesOver, time, [=](Vec2 start, float t) {
    const float hop = std::fmod(t * static_cast<float>(jumps), 1.0F);
    // 4 * hop * (1 - hop) is 1 at the middle of a hop and 0 at its ends, so the last hop lands on
    // `to`.
    return Lerp(start, to, t) + Vec2{0, 4 * height * hop * (1 - hop)};
  });
  // The default OutQuad would make the hops slower one after another.
  made->easing = Linear;
  return made;
}

// Passes through the offsets in turn, evenly in time, and comes back to rest.
template <class T>
Made Swing(Obj target, Access<T> access, std::vector<T> offsets, Seconds time) {
  // Rest at both ends: three offsets give five points and four legs of equal time.
  offsets.insert(offsets.begin(), T{});
  offsets.push_back(T{});
  Made made = Follow(target, access, Mode::Overlays, time, [offsets = std::move(offsets)](T start, float t) {
    if (t <= 0 || t >= 1) return start;
    const float place = t * static_cast<float>(offsets.size() - 1);
    // Rounding may lift `place` to the last point just before the end; the cap keeps index + 1
    // inside the list.
    const auto index = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
    return start + Lerp(offsets[index], offsets[index + 1], Eased(InOutSine, place - static_cast<float>(index)));
  });
  made->easing = Linear;
  return made;
}

int SwingCount(Seconds time, int vibrato) {
  // One less than the number of legs, since the way back to rest is a leg too: 10 a second for 0.5
  // seconds is 5 legs and 4 offsets. At least 1, so that a very short swing still moves.
  return std::max(1, static_cast<int>(static_cast<float>(vibrato) * time.count()) - 1);
}

// Four swings give 1, 0.8, 0.6 and 0.4; the rest that Swing appends stands for 0.
float Fading(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count + 1); }

template <class T>
Made Punch(Obj target, Access<T> access, T punch, Seconds time, int vibrato, float elasticity) {
  std::vector<T> offsets;
  for (int i = 0, count = SwingCount(time, vibrato); i < count; ++i) {
    // A punch of 10 with four swings and elasticity 0.5 goes 10, -4, 6, -2. Elasticity 0 goes back
    // to rest instead of past it.
    offsets.push_back(punch * (Fading(i, count) * (i % 2 == 0 ? 1 : -Clamp01(elasticity))));
  }
  return Swing(target, access, std::move(offsets), time);
}

std::vector<Vec2> Jolts(Vec2 strength, Seconds time, int vibrato, float randomness) {
  std::vector<Vec2> offsets;
  float heading = Random::Real(0, 360);
  for (int i = 0, count = SwingCount(time, vibrato); i < count; ++i) {
    offsets.push_back(strength * Vec2{std::cos(Radians(heading)), std::sin(Radians(heading))} * Fading(i, count));
    // 180 turns straight back, so a randomness of 0 shakes along one line.
    heading += 180 + Random::Real(-randomness, randomness);
  }
  return offsets;
}

// Points along the curves, with the distance travelled to each.
struct Route {
  Route(Vec2 from, const std::vector<Vec2>& curves) : points{from}, travelled{0} {
    constexpr int kPointsPerCurve = 24;
    // Steps by whole curves: `from` takes this curve's end before `i` moves on, and one or two
    // points left over are ignored.
    for (std::size_t i = 0; i + 2 < curves.size(); from = curves[i], i += 3) {
      for (int k = 1; k <= kPointsPerCurve; ++k) {
        const float t = static_cast<float>(k) / kPointsPerCurve;
        const Vec2 middle = Lerp(curves[i + 1], curves[i + 2], t);
        const Vec2 point =
            Lerp(Lerp(Lerp(from, curves[i + 1], t), middle, t), Lerp(middle, Lerp(curves[i + 2], curves[i], t), t), t);
        // Before the new point goes in, while points.back() is still the previous one.
        travelled.push_back(travelled.back() + Distance(points.back(), point));
        points.push_back(point);
      }
    }
  }

  Vec2 At(float progress) const {
    // Clamped, as the Back easings leave the range from 0 to 1.
    const float distance = Clamp01(progress) * travelled.back();
    // The first point farther than `distance`, so the divisor below is above zero even where
    // points coincide. With distances 0, 10 and 30, progress 0.5 is 15, a quarter of the way from
    // the second point to the third.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(travelled, distance) - travelled.begin());
    // At the end no point is farther; this also covers a route of one point.
    if (next == points.size()) return points.back();
    return Lerp(points[next - 1], points[next],
                (distance - travelled[next - 1]) / (travelled[next] - travelled[next - 1]));
  }

  std::vector<Vec2> points;
  std::vector<float> travelled;
};

}  // namespace

Tween Tween::Move(Obj target, Vec2 to, Seconds time) { return Tween(GoTo(target, kLocal, to, time)); }
Tween Tween::MoveX(Obj target, float to, Seconds time) { return Tween(GoTo(target, kX, to, time)); }
Tween Tween::MoveY(Obj target, float to, Seconds time) { return Tween(GoTo(target, kY, to, time)); }
Tween Tween::MoveWorld(Obj target, Vec2 to, Seconds time) { return Tween(GoTo(target, kWorld, to, time)); }
Tween Tween::MoveBy(Obj target, Vec2 offset, Seconds time) { return Tween(Add(target, kLocal, offset, time)); }
Tween Tween::MoveWorldBy(Obj target, Vec2 offset, Seconds time) { return Tween(Add(target, kWorld, offset, time)); }
Tween Tween::RotateBy(Obj target, float degrees, Seconds time) { return Tween(Add(target, kRoll, degrees, time)); }
Tween Tween::Scale(Obj target, Vec2 to, Seconds time) { return Tween(GoTo(target, kSize, to, time)); }
Tween Tween::Fade(Obj target, float alpha, Seconds time) { return Tween(GoTo(target, kOpacity, alpha, time)); }
Tween Tween::Tint(Obj target, Color to, Seconds time) { return Tween(GoTo(target, kColor, to.Clamped(), time)); }
Tween Tween::Fill(Obj image, float to, Seconds time) { return Tween(GoTo(image, kFilled, to, time)); }

Tween Tween::Jump(Obj target, Vec2 to, float height, int jumps, Seconds time) {
  return Tween(Leap(target, kLocal, to, height, jumps, time));
}

Tween Tween::JumpWorld(Obj target, Vec2 to, float height, int jumps, Seconds time) {
  return Tween(Leap(target, kWorld, to, height, jumps, time));
}

Tween Tween::Path(Obj target, std::vector<Vec2> curves, Seconds time) {
  return Tween(
      std::make_unique<PropertyTimeline>(target, kPosition, Mode::TakesOver, time, [=](Object& first) -> Setter {
        // The route needs the start position, so it is built in the starter, once, and loops reuse
        // it.
        return [route = Route(first.position, curves)](Object& object, float t) { object.position = route.At(t); };
      }));
}

Tween Tween::Rotate(Obj target, float to, Seconds time, Turn turn) {
  return Tween(TurnTo(target, kRoll, to, turn, time));
}

Tween Tween::RotateY(Obj target, float to, Seconds time, Turn turn) {
  return Tween(TurnTo(target, kSpin, to, turn, time));
}

Tween Tween::PunchScale(Obj target, Vec2 punch, Seconds time, int vibrato, float elasticity) {
  return Tween(Punch(target, kSize, punch, time, vibrato, elasticity));
}

Tween Tween::PunchPosition(Obj target, Vec2 punch, Seconds time, int vibrato, float elasticity) {
  return Tween(Punch(target, kLocal, punch, time, vibrato, elasticity));
}

Tween Tween::PunchRotation(Obj target, float punch, Seconds time, int vibrato, float elasticity) {
  return Tween(Punch(target, kRoll, punch, time, vibrato, elasticity));
}

Tween Tween::ShakePosition(Obj target, Vec2 strength, Seconds time, int vibrato, float randomness) {
  return Tween(Swing(target, kLocal, Jolts(strength, time, vibrato, randomness), time));
}

Tween Tween::ShakeScale(Obj target, Vec2 strength, Seconds time, int vibrato, float randomness) {
  return Tween(Swing(target, kSize, Jolts(strength, time, vibrato, randomness), time));
}

Tween Tween::ShakeRotation(Obj target, float strength, Seconds time, int vibrato, float randomness) {
  std::vector<float> offsets;
  // With y zero, x is the strength times the heading's cosine and the fading, a signed angle for
  // each jolt.
  for (const Vec2 jolt : Jolts({strength, 0}, time, vibrato, randomness)) offsets.push_back(jolt.x);
  return Tween(Swing(target, kRoll, std::move(offsets), time));
}

Tween Tween::Value(Obj target, float from, float to, Seconds time, std::function<void(float)> set) {
  // No property bits: it claims nothing, no other tween takes it over, and Tween::Kill(target)
  // passes it by. The target only sets how long it may live.
  return Tween(std::make_unique<PropertyTimeline>(target, 0, Mode::Overlays, time, [=](Object&) -> Setter {
    return [=](Object&, float t) { set(Lerp(from, to, t)); };
  }));
}

}  // namespace dalomi
