#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"

namespace dalomi {

inline constexpr std::string_view kEffectSoundTag = "EffectSound";
inline constexpr std::string_view kNarrationSoundTag = "NarrationSound";
inline constexpr const char* kButtonSound = "revevuz_button";

// The effects and the narration of one scene. Every sound that plays is a top-level object named after its clip, and
// is found again by tag and name. A clip that does not exist is silence, never an error.
class EffectNarrationManager : public Behaviour {
 public:
  static constexpr int kNarrationColumns = 43;
  // Clip names by dish name and column.
  using NarrationTable = std::map<std::string, std::vector<std::string>, std::less<>>;

  // Reads `dish`, whose lines the set holds, and `language` (ko or en).
  void Configure(const Data& properties) override;

  // Unless `isSameSoundMake`, nothing plays while an object of that name exists.
  void PlayEffectSound(const std::string& EffectSoundName, bool isSameSoundMake = false, bool isLoop = false,
                       float Volume = 1);
  void StopEffectSound(std::string_view name);
  void StopAllEffectSound();
  Seconds EffectSoundGetLength(std::string_view EffectSoundName) const;
  void PauseAllSound();
  void PlayAllSound();

  // The caller runs these two on itself.
  Routine PlayCoroutineNarrationSound(std::string NarrationSoundName, std::string NextNarrationSoundName,
                                      std::string NextEffectSoundName, Seconds Waittime);
  Routine StopNarrationSound(std::string name, bool isSnd);

  // Empty past the end of the dish's row.
  std::string NarrationLine(bool korean, std::string_view dish, int column) const;

  NarrationTable _narrStrList;
  NarrationTable _narrStrList_en;
  std::vector<Clip> NarrationaudioClips;

 private:
  Routine PlayNextEffectSound(std::string SoundName, Seconds WaitTime);
  Clip FindEffect(std::string_view name) const;
  Clip FindNarration(const std::string& name) const;

  std::string _language = "ko";
};

}  // namespace dalomi
