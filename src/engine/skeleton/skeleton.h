#pragma once

#include <deque>
#include <functional>

#include "engine/base/time.h"
#include "engine/scene/visual.h"
#include "engine/skeleton/skeleton_data.h"

namespace dalomi {

// An animated figure of bones and pictures, at 100 pixels to a unit like a sprite. Animations play on numbered tracks,
// higher over lower. Whatever an animation last set stays until something else sets it or SetToSetupPose is called.
class Skeleton : public Visual {
 public:
  // Reported once when a single play ends, and at the end of every round of a loop.
  struct Completion {
    int track;
    std::string animation;
    // Seconds since the animation began, over all its rounds.
    float trackTime;
    float length;
  };
  // It may clear or restart tracks.
  using Listener = std::function<void(const Completion&)>;

  // One playing or queued animation. Do not keep a reference beyond the statement that made it.
  struct Entry {
    void OnComplete(Listener call) { listener = std::move(call); }
    void OnComplete(std::function<void()> call) {
      listener = [call = std::move(call)](const Completion&) { call(); };
    }
    float TrackTime() const { return static_cast<float>(steps / kStepsPerSecond); }

    // Null if the skeleton has no animation of the name asked for; then nothing plays.
    const SkeletonData::Animation* animation = nullptr;
    bool loops = false;
    float timeScale = 1;
    double steps = 0;
    double startsAfter = 0;
    Listener listener;
  };

  Skeleton() = default;
  // A copy plays the same animations, without their listeners.
  Skeleton(const Skeleton& original);

  // Reads `skeleton`, `play` (looped on `track`, by default 1), `time_scale` and `flip_x`.
  void Configure(const Data& properties) override;
  void Draw(DrawList& list, const Affine& to_world) override;
  Rect LocalBounds() const override;

  void SetData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData& GetData() const { return *_data; }

  Entry& Play(int track, std::string_view animation, bool loop);
  // Follows what the track holds: at the end of its present round, or `delay` after its start if that is positive.
  Entry& Queue(int track, std::string_view animation, bool loop, Seconds delay = 0s);
  // Clears every track, takes the set-up pose, and plays.
  Entry& PlayAfresh(int track, std::string_view animation, bool loop);
  void ClearTrack(int track);
  void ClearTracks() { _tracks.clear(); }
  void SetToSetupPose() { _pose = _data->setupPose; }
  // Blends over `time` whenever `to` replaces `from` on a track.
  void SetMix(std::string from, std::string to, Seconds time) {
    _mixes[{std::move(from), std::move(to)}] = ToSteps(time);
  }

  // Null if nothing is on the track.
  Entry* Current(int track);
  bool IsPlaying(std::string_view animation) const;
  // Hears the completions of all tracks, after the entry's own listener.
  void AddCompleteListener(Listener listener) { _listeners.push_back(std::move(listener)); }
  void ClearCompleteListeners() { _listeners.clear(); }

  BonePose& Bone(std::string_view name);
  SlotPose& Slot(std::string_view name);

  void Advance(double steps);

  float timeScale = 1;
  bool flipX = false;

 private:
  using Track = std::deque<Entry>;
  struct Report {
    Completion completion;
    Listener listener;
  };

  void Enrol() override;
  Entry MakeEntry(std::string_view animation, bool loop) const;
  void BeginMix(const Entry& from, const Entry& to);
  void AdvanceTrack(int index, Track& track, double steps, std::vector<Report>& reports);
  void ApplyTracks();
  template <class Visit>
  void ForEachPicture(const Affine& to_world, Visit visit) const;

  std::shared_ptr<const SkeletonData> _data;
  Pose _pose;
  std::map<int, Track> _tracks;
  std::vector<Listener> _listeners;
  std::map<std::pair<std::string, std::string>, int> _mixes;
  Pose _mixedFrom;
  double _mixSteps = 0;
  double _mixStepsLeft = 0;
};

}  // namespace dalomi
