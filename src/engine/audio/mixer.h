#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace dalomi {

// Makes the sound device follow the scene's audio sources. Clips are decoded on other threads and dropped when they
// have not been wanted for a while. Without a device it does nothing.
class Mixer {
 public:
  Mixer();
  Mixer(const Mixer&) = delete;
  ~Mixer();

  bool HasDevice() const { return _hasDevice; }
  // Once a frame.
  void Follow(const Object& root);

 private:
  struct Decoded {
    std::shared_future<std::shared_ptr<Mix_Chunk>> chunk;
    std::int64_t lastWanted = 0;
  };
  // What a channel, or the stream, was last told to play.
  struct Voice {
    bool IsOver() const;

    Handle<AudioSource> source;
    int starts = 0;
    bool isBusy = false;
  };

  void FollowClip(Handle<AudioSource> source);
  void FollowStream(Handle<AudioSource> source);
  Mix_Chunk* ChunkIfReady(const AudioClip& clip);

  bool _hasDevice = false;
  std::int64_t _frame = 0;
  std::map<std::filesystem::path, Decoded> _decoded;
  std::vector<Voice> _channels;
  Voice _stream;
  std::shared_ptr<_Mix_Music> _music;
};

}  // namespace dalomi
