/*
 * Plays animations on a skeleton and turns the resulting pose into placed pictures. Play and Queue
 * fill a deque for each track, whose front entry is the one playing. Advance moves the front
 * entries on, replaces those whose successor is due, applies the tracks to _pose and only then
 * calls the listeners. Draw and LocalBounds both go through ForEachPicture, which chains the bones
 * together and blends in the old pose while a mix lasts. SetData has to come before anything that
 * plays or looks up a name.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/base/log.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"

namespace dalomi {
namespace {

// At least 1, because the result is used as a divisor.
double LengthInSteps(const Skeleton::Entry& entry) { return std::max(1, ToSteps(Seconds(entry.animation->length))); }

// How many times the entry has come to its end by `steps`; negative when a loop runs backwards.
double Rounds(const Skeleton::Entry& entry, double steps) {
  // The nudge of 1e-6 away from zero makes up for rounding in summed steps: with a length of 60,
  // 59.99999999 steps count as one round. At 150 steps a loop has 2 rounds, a single play 1.
  const double rounds = std::trunc(steps / LengthInSteps(entry) + std::copysign(1e-6, steps));
  return entry.loops ? rounds : std::clamp(rounds, 0.0, 1.0);
}

float TimeWithin(const Skeleton::Entry& entry) {
  // A loop at 2.5 lengths shows its middle, and one running backwards at -0.25 shows 0.75 of its
  // length. A single play holds its first or last moment instead.
  const double share = entry.steps / LengthInSteps(entry);
  return entry.animation->length *
         static_cast<float>(entry.loops ? share - std::floor(share) : std::clamp(share, 0.0, 1.0));
}

template <class Named>
std::size_t IndexOf(const std::vector<Named>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  if (found == all.end()) throw std::runtime_error(fmt::format("the skeleton has nothing called {}", name));
  return found - all.begin();
}

}  // namespace

// A mix in progress and the skeleton-wide listeners are not copied either. The entries' animation
// pointers stay valid because both skeletons share _data.
Skeleton::Skeleton(const Skeleton& original)
    : Visual(original),
      timeScale(original.timeScale),
      flipX(original.flipX),
      _data(original._data),
      _pose(original._pose),
      _tracks(original._tracks),
      _mixes(original._mixes) {
  for (auto& [index, track] : _tracks) {
    for (Entry& entry : track) entry.listener = nullptr;
  }
}

void Skeleton::Enrol() { World::Get().Enrol(*this); }

void Skeleton::Configure(const Data& properties) {
  Visual::Configure(properties);
  // Comes before `play`, which looks the animation up in this data.
  if (const Data name = properties["skeleton"]) SetData(SkeletonData::Load(name.As<std::string>()));
  const int track = properties.Get("track", 1);
  if (const Data animation = properties["play"]) Play(track, animation.As<std::string>(), true);
  properties.Read("time_scale", timeScale);
  properties.Read("flip_x", flipX);
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
  _data = std::move(data);
  // _mixedFrom still has the bones of the former skeleton, so a running mix must not go on with
  // the new one.
  _mixStepsLeft = 0;
  ClearTracks();
  SetToSetupPose();
}

Skeleton::Entry Skeleton::MakeEntry(std::string_view animation, bool loop) const {
  const auto found = _data->animations.find(animation);
  // The pointer leads into a map owned by _data, so an entry may not outlive that data; SetData
  // therefore clears the tracks.
  if (found != _data->animations.end()) return {.animation = &found->second, .loops = loop};
  Log::Missing("animation", fmt::format("{}/{}", _data->name, animation));
  return {};
}

void Skeleton::BeginMix(const Entry& from, const Entry& to) {
  if (_mixes.empty() || !from.animation || !to.animation) return;
  const auto mix = _mixes.find({from.animation->name, to.animation->name});
  if (mix == _mixes.end()) return;
  // The snapshot covers the whole figure, so there is one mix at a time and a new one replaces the
  // last. It must be taken before the new animation is applied.
  _mixedFrom = _pose;
  _mixSteps = _mixStepsLeft = mix->second;
}

Skeleton::Entry& Skeleton::Play(int track, std::string_view animation, bool loop) {
  Entry entry = MakeEntry(animation, loop);
  if (const Entry* current = Current(track)) BeginMix(*current, entry);
  // Replaces the whole deque, so whatever was queued on the track is dropped.
  Entry& playing = (_tracks[track] = {std::move(entry)}).front();
  // Shows the new animation's start at once, without waiting for the next Advance.
  ApplyTracks();
  return playing;
}

Skeleton::Entry& Skeleton::Queue(int track, std::string_view animation, bool loop, Seconds delay) {
  // Current is asked first because _tracks[track] would create an empty deque, and the rest of the
  // class takes the front of every track unchecked.
  if (!Current(track) || !_tracks[track].back().animation) return Play(track, animation, loop);
  const Entry& last = _tracks[track].back();
  // A loop of 60 steps that stands at 150 has 2 rounds behind it, so its present one ends at (2 +
  // 1) * 60 = 180.
  const double round_end = LengthInSteps(last) * (last.loops ? Rounds(last, last.steps) + 1 : 1);
  Entry& queued = _tracks[track].emplace_back(MakeEntry(animation, loop));
  // Counted on the clock of the entry before it, which runs at that entry's own timeScale.
  queued.startsAfter = delay > 0s ? ToSteps(delay) : round_end;
  return queued;
}

Skeleton::Entry& Skeleton::PlayAfresh(int track, std::string_view animation, bool loop) {
  // With no current entry left, Play starts no mix.
  ClearTracks();
  SetToSetupPose();
  return Play(track, animation, loop);
}

void Skeleton::ClearTrack(int track) { _tracks.erase(track); }

Skeleton::Entry* Skeleton::Current(int track) {
  const auto found = _tracks.find(track);
  return found == _tracks.end() ? nullptr : &found->second.front();
}

bool Skeleton::IsPlaying(std::string_view animation) const {
  return std::ranges::any_of(_tracks, [&](const auto& track) {
    const Entry& entry = track.second.front();
    // A single play that has ended stays at the front to be applied, but no longer counts as
    // playing.
    return entry.animation && entry.animation->name == animation && (entry.loops || Rounds(entry, entry.steps) < 1);
  });
}

BonePose& Skeleton::Bone(std::string_view name) { return _pose.bones[IndexOf(_data->bones, name)]; }
SlotPose& Skeleton::Slot(std::string_view name) { return _pose.slots[IndexOf(_data->slots, name)]; }

void Skeleton::AdvanceTrack(int index, Track& track, double steps, std::vector<Report>& reports) {
  Entry& entry = track.front();
  if (!entry.animation) return;
  const double before = std::exchange(entry.steps, entry.steps + steps * entry.timeScale);
  // Absolute values let backward loops complete as well. A jump from 59 to 121 steps at length 60
  // raises the rounds from 0 to 2 but gives one report. A single play is capped at 1 round and so
  // reports once.
  if (std::abs(Rounds(entry, entry.steps)) > std::abs(Rounds(entry, before))) {
    const float length = entry.animation->length;
    // Rounding must not make a finished round look unfinished to a listener that compares the two.
    const float time = entry.steps > 0
                           ? std::max(entry.TrackTime(), length * static_cast<float>(Rounds(entry, entry.steps)))
                           : entry.TrackTime();
    reports.push_back({{index, entry.animation->name, time, length}, entry.listener});
  }
  if (track.size() < 2 || entry.steps < track[1].startsAfter) return;
  // Needs both entries, and _pose as the old one left it, so it precedes the pop. The next entry
  // starts at 0; surplus steps are not carried over.
  BeginMix(entry, track[1]);
  track.pop_front();
}

void Skeleton::ApplyTracks() {
  // The map runs in ascending order, so a higher track overwrites what a lower one has set.
  for (const auto& [index, track] : _tracks) {
    if (const Entry& entry = track.front(); entry.animation) _data->Apply(*entry.animation, TimeWithin(entry), _pose);
  }
}

void Skeleton::Advance(double steps) {
  steps *= timeScale;
  if (steps == 0) return;
  std::vector<Report> reports;
  // Counted down before the tracks move, so a mix begun in this call keeps its full length.
  // Backward play uses it up too.
  _mixStepsLeft -= std::abs(steps);
  for (auto& [index, track] : _tracks) AdvanceTrack(index, track, steps, reports);
  ApplyTracks();
  // Listeners run after the loop over _tracks because they may clear or restart tracks. They are
  // copied for each report, since a listener may also change the list.
  for (const Report& report : reports) {
    std::vector<Listener> listeners = _listeners;
    if (report.listener) listeners.insert(listeners.begin(), report.listener);
    for (const Listener& listener : listeners) Guarded(typeid(Skeleton), [&] { listener(report.completion); });
  }
}

template <class Visit>
void Skeleton::ForEachPicture(const Affine& to_world, Visit visit) const {
  if (!_data) return;
  // The weight of the old pose falls from 1 to 0: with 15 of 20 steps left it is 0.75.
  const float past = _mixStepsLeft > 0 ? static_cast<float>(_mixStepsLeft / _mixSteps) : 0;
  const Affine base = to_world * Affine::From({0, 0}, 0, Vec2{flipX ? -1 : 1, 1} / kPixelsPerUnit);
  std::vector<Affine> placed;
  placed.reserve(_pose.bones.size());
  for (std::size_t i = 0; i < _pose.bones.size(); ++i) {
    const BonePose& now = _pose.bones[i];
    const BonePose& old = past > 0 ? _mixedFrom.bones[i] : now;
    const int parent = _data->bones[i].parent;
    // placed[parent] must exist already, so the data has to list a parent before its children. A
    // negative parent marks a root.
    placed.push_back((parent < 0 ? base : placed[parent]) * Affine::From(Lerp(now.position, old.position, past),
                                                                         Lerp(now.angle, old.angle, past),
                                                                         Lerp(now.scale, old.scale, past)));
  }
  for (std::size_t i = 0; i < _pose.slots.size(); ++i) {
    const SlotPose& slot = _pose.slots[i];
    // Colours blend, but the picture itself changes at once when the mix starts.
    const Color color = past > 0 ? Lerp(slot.color, _mixedFrom.slots[i].color, past) : slot.color;
    if (slot.picture && color.a > 0) visit(slot.picture, placed[_data->slots[i].bone] * _data->slots[i].toBone, color);
  }
}

void Skeleton::Draw(DrawList& list, const Affine& to_world) {
  ForEachPicture(to_world, [&](const Sprite& picture, const Affine& placed, Color color) {
    list.AddSprite(picture, placed, {color * GetColor(), order});
  });
}

// Follows the present pose, mix included, and leaves out slots without a picture or with no
// opacity.
Rect Skeleton::LocalBounds() const {
  Rect bounds;
  ForEachPicture(
      {}, [&](const Sprite& picture, const Affine& placed, Color) { bounds = bounds.Union(placed * picture->quad); });
  return bounds;
}

}  // namespace dalomi
