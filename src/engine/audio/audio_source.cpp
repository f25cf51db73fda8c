/*
 * Looks clips up in the baked index and records what a source should be doing, as a state and a
 * count of starts, without sounding anything itself.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/content.h"

namespace dalomi {

Clip FindClip(std::string_view group, std::string_view name) {
  const Data entry = Content::Find("sound/index")[group][name];
  if (!entry) return nullptr;
  return std::make_shared<AudioClip>(std::string(name), Seconds(entry["seconds"].As<float>()),
                                     Content::Folder() / entry["file"].As<std::string>(), group == "music");
}

Clip SilentClip(Seconds length) { return std::make_shared<AudioClip>(AudioClip{.length = length}); }

void AudioSource::Configure(const Data& properties) {
  properties.Read("loop", loops);
  SetVolume(properties.Get("volume", _volume));
}

void AudioSource::Play() {
  // Resuming is not a new start, but playing again while already playing is, and the raised count
  // tells the mixer to begin afresh.
  if (_state != State::Paused) ++_starts;
  _state = State::Playing;
}

void AudioSource::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::SetClip(Clip clip) {
  // Stopping first makes the next Play count as a start, even if the old clip was paused.
  Stop();
  _clip = std::move(clip);
}

}  // namespace dalomi
