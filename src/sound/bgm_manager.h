#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"

namespace dalomi {

// The music of one scene: the menu tune, or a walk through a dish's ten track slots.
class BGMManager : public Behaviour {
 public:
  // Both the seconds between fade steps and the change of volume in each.
  static constexpr float FADE_TIME = 0.15F;
  static constexpr int kMenuMusic = -1;
  static constexpr int kNextSlot = -1;

  // Starts the menu tune, or readies the music row `gameNum` less one.
  void Setting(int gameNum);
  // With `isNext` the track fades out before the next one fades in; otherwise slot `gameCnt` begins at once.
  // Past the last slot the present track goes on.
  void PlayBgm(bool isNext, int gameCnt);
  void PauseAllSound() { _audioSource->Pause(); }
  void PlayAllSound() { _audioSource->Play(); }

 private:
  void Start(Clip clip);
  void FadeInVolume();
  void FadeOutVolume();

  int _gameCnt = -1;
  Handle<AudioSource> _audioSource;
  std::vector<Clip> _bgmAudioClip;
};

}  // namespace dalomi
