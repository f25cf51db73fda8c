#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace dalomi {

// A sound and its length, which is known without a sound device, so timing never depends on one.
struct AudioClip {
  std::string name;
  Seconds length{0};
  // Empty for silence.
  std::filesystem::path file;
  // Played from its file rather than from memory. One such clip sounds at a time.
  bool isStreamed = false;
};

using Clip = std::shared_ptr<const AudioClip>;

// The clip `name` of a group of the baked sound index ("effects", "music", "narration_ko"...); null if there is none.
Clip FindClip(std::string_view group, std::string_view name);
Clip SilentClip(Seconds length);

// Says what should be sounding; the Mixer, if there is one, makes it so.
class AudioSource : public Component {
 public:
  enum class State { Stopped, Playing, Paused };

  // Reads `loop` and `volume`.
  void Configure(const Data& properties) override;

  // Goes on from where it was paused, or else starts from the beginning.
  void Play();
  void Pause();
  void Stop() { _state = State::Stopped; }
  // Stops what was playing.
  void SetClip(Clip clip);
  const Clip& GetClip() const { return _clip; }
  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = Clamp01(volume); }
  // A clip that has run out still counts as playing until it is stopped.
  State GetState() const { return _state; }
  // How often it was started from the beginning.
  int Starts() const { return _starts; }

  bool loops = false;

 private:
  Clip _clip;
  State _state = State::Stopped;
  float _volume = 1;
  int _starts = 0;
};

}  // namespace dalomi
