/*
 * Compares the audio sources in the scene with what the device was last told to play, and makes up
 * the difference. Each call of Follow first frees the voices that are over, then gives every
 * source with a file a channel or the one music stream, and last drops decoded clips that have
 * gone unwanted. Voices remember their source and its count of starts, which is how a restart is
 * noticed.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"
#include "engine/platform/background.h"

namespace dalomi {
namespace {

using State = AudioSource::State;

constexpr int kChannels = 32;
// Counted in calls of Follow, not in time.
constexpr int kFramesKept = 20 * kStepsPerSecond;
// Leaves room for a voice, a few effects and the music to add up.
constexpr float kMasterVolume = 0.7F;

// Full volume gives 0.7 * 128 = 89.6, cut to 89.
int Loudness(const AudioSource& source) { return static_cast<int>(source.Volume() * kMasterVolume * MIX_MAX_VOLUME); }

bool IsReady(const auto& future) { return future.wait_for(0s) == std::future_status::ready; }

}  // namespace

bool Mixer::Voice::IsOver() const {
  // A changed count of starts means the source was played again. A clip that merely ran out keeps
  // its voice while its source still says Playing, or else it would be taken for new and played
  // again.
  return isBusy &&
         (!source || !source->IsActive() || source->GetState() == State::Stopped || source->Starts() != starts);
}

Mixer::Mixer() {
  _hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (!_hasDevice) {
    Log::Info("playing silently: {}", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  _channels.resize(Mix_AllocateChannels(kChannels));
}

Mixer::~Mixer() {
  if (!_hasDevice) return;
  // Channels must fall silent before their chunks are freed, and chunks and music must go before
  // the device closes.
  Mix_HaltChannel(-1);
  _decoded.clear();
  _music.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Follow(const Object& root) {
  if (!_hasDevice) return;
  ++_frame;
  // Freeing comes before following, so a restarted source finds no old voice and begins again in
  // the same call.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!_channels[channel].IsOver()) continue;
    Mix_HaltChannel(channel);
    _channels[channel] = {};
  }
  if (_stream.IsOver()) {
    _music.reset();
    _stream = {};
  }
  for (const auto source : root.GetAll<AudioSource>()) {
    const Clip& clip = source->GetClip();
    if (clip && !clip->file.empty()) clip->isStreamed ? FollowStream(source) : FollowClip(source);
  }
  std::erase_if(_decoded, [this](const auto& entry) { return _frame - entry.second.lastWanted > kFramesKept; });
}

Mix_Chunk* Mixer::ChunkIfReady(const AudioClip& clip) {
  Decoded& decoded = _decoded[clip.file];
  // Stopped sources count as wanting their clip too, so it is decoded ahead of the first Play and
  // stays while a channel uses it.
  decoded.lastWanted = _frame;
  if (!decoded.chunk.valid()) {
    decoded.chunk = InBackground(
        [file = clip.file] { return std::shared_ptr<Mix_Chunk>(Mix_LoadWAV(file.c_str()), &Mix_FreeChunk); });
  }
  // A clip that fails to load gives null here each time and is not loaded again while its entry
  // lasts.
  return IsReady(decoded.chunk) ? decoded.chunk.get().get() : nullptr;
}

void Mixer::FollowClip(Handle<AudioSource> source) {
  Mix_Chunk* chunk = ChunkIfReady(*source->GetClip());
  auto voice = std::ranges::find(_channels, source, &Voice::source);
  const bool is_new = voice == _channels.end();
  if (is_new) voice = std::ranges::find(_channels, false, &Voice::isBusy);
  // A source whose clip is not decoded yet, or that finds all channels taken, is tried again at
  // the next call. A paused or stopped source gets no new channel.
  if (!chunk || voice == _channels.end() || (is_new && source->GetState() != State::Playing)) return;
  const int channel = static_cast<int>(voice - _channels.begin());
  Mix_Volume(channel, Loudness(*source));
  if (is_new) {
    *voice = {source, source->Starts(), true};
    Mix_PlayChannel(channel, chunk, source->loops ? -1 : 0);
  }
  source->GetState() == State::Paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::FollowStream(Handle<AudioSource> source) {
  // The first playing source to come takes the stream, and others wait until its voice is over.
  if (!_stream.isBusy && source->GetState() == State::Playing) {
    _stream = {source, source->Starts(), true};
    _music.reset(Mix_LoadMUS(source->GetClip()->file.c_str()), &Mix_FreeMusic);
    Mix_VolumeMusic(Loudness(*source));
    if (_music) Mix_PlayMusic(_music.get(), source->loops ? -1 : 0);
  }
  if (_stream.source != source) return;
  Mix_VolumeMusic(Loudness(*source));
  source->GetState() == State::Paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace dalomi
