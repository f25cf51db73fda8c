/*
 * Plays a scene's music through the one AudioSource on its object, changing the volume in repeated
 * small steps. Setting must come first, as it fetches the source and loads the tracks. A change
 * with isNext only starts the fade-out, whose last step calls PlayBgm again to start the next
 * slot.
 */
#include "sound/bgm_manager.h"

#include "engine/base/content.h"
#include "engine/base/log.h"

namespace dalomi {
namespace {

Clip LoadTrack(const std::string& name) {
  Clip clip = FindClip("music", name);
  if (!clip && !name.empty()) Log::Missing("music", name);
  return clip;
}

}  // namespace

void BGMManager::Setting(int gameNum) {
  _audioSource = Owner()->Get<AudioSource>();
  _audioSource->SetVolume(0);
  if (gameNum == kMenuMusic) return Start(LoadTrack("bgm_trumel"));
  _bgmAudioClip.clear();
  for (const Data& name : Content::Require("tables/music")[gameNum - 1]["tracks"].Items()) {
    // A track without a clip still takes its place, so slot numbers keep matching the table.
    _bgmAudioClip.push_back(LoadTrack(name.As<std::string>()));
  }
}

void BGMManager::PlayBgm(bool isNext, int gameCnt) {
  if (isNext) return InvokeRepeating("FadeOutVolume", 0s, Seconds(FADE_TIME), [this] { FadeOutVolume(); });
  const int slot = gameCnt == kNextSlot ? _gameCnt + 1 : gameCnt;
  if (slot >= std::ssize(_bgmAudioClip)) return;
  _gameCnt = slot;
  Start(_bgmAudioClip[slot]);
}

void BGMManager::Start(Clip clip) {
  _audioSource->SetClip(std::move(clip));
  InvokeRepeating("FadeInVolume", 0s, Seconds(FADE_TIME), [this] { FadeInVolume(); });
  _audioSource->Play();
}

void BGMManager::FadeInVolume() {
  _audioSource->SetVolume(_audioSource->Volume() + FADE_TIME);
  if (_audioSource->Volume() >= 1) CancelInvoke("FadeInVolume");
}

void BGMManager::FadeOutVolume() {
  // From full volume this takes seven steps, the last about 0.9 seconds after the first.
  _audioSource->SetVolume(_audioSource->Volume() - FADE_TIME);
  if (_audioSource->Volume() > 0) return;
  PlayBgm(false, kNextSlot);
  CancelInvoke("FadeOutVolume");
}

}  // namespace dalomi
