/*
 * Gives each sound a temporary object, tagged by kind and named after its clip, so that stopping,
 * pausing and the check for duplicates search the scene instead of a list. Configure loads the
 * narration tables of both languages but the clips of just one dish in one language; effects are
 * looked up when asked for. Sounds that do not loop are destroyed after their clip's length.
 */
#include "sound/effect_narration_manager.h"

#include "engine/base/content.h"
#include "engine/base/log.h"

namespace dalomi {
namespace {

constexpr float kNarrationFadeStep = 0.075F;

// Resizing each row to kNarrationColumns fills short ones with empty names, so NarrationLine can
// index a row once the column is within range.
EffectNarrationManager::NarrationTable ReadTable(const Data& rows) {
  EffectNarrationManager::NarrationTable table;
  for (const auto& [dish, row] : rows.Entries()) {
    (table[dish] = row.As<std::vector<std::string>>()).resize(EffectNarrationManager::kNarrationColumns);
  }
  return table;
}

Handle<AudioSource> NewSound(const std::string& name, std::string_view tag) {
  const Obj object = NewObject(name);
  object->tag = tag;
  return object->Add<AudioSource>();
}

std::vector<Handle<AudioSource>> Sounds(std::string_view tag, std::optional<std::string_view> name = std::nullopt) {
  std::vector<Handle<AudioSource>> sounds;
  for (const Obj object : FindAllWithTag(tag)) {
    if (!name || object->name == *name) sounds.push_back(object->Get<AudioSource>());
  }
  return sounds;
}

void Remove(Handle<AudioSource> sound) {
  sound->Stop();
  Destroy(sound->Owner());
}

}  // namespace

void EffectNarrationManager::Configure(const Data& properties) {
  const Data tables = Content::Require("tables/narration");
  _narrStrList = ReadTable(tables["ko"]);
  _narrStrList_en = ReadTable(tables["en"]);
  properties.Read("language", _language);
  for (const Data& name : tables[_language][properties["dish"].As<std::string>()].Items()) {
    // Lines without a clip are left out here; FindNarration logs them when they are asked for.
    if (Clip clip = FindClip("narration_" + _language, name.As<std::string>())) NarrationaudioClips.push_back(clip);
  }
}

std::string EffectNarrationManager::NarrationLine(bool korean, std::string_view dish, int column) const {
  const NarrationTable& table = korean ? _narrStrList : _narrStrList_en;
  const auto row = table.find(dish);
  return row != table.end() && column >= 0 && column < kNarrationColumns ? row->second[column] : "";
}

// An effect with words in it has a second clip for English.
Clip EffectNarrationManager::FindEffect(std::string_view name) const {
  // In English, "eff_3_2" is first sought as "eff_3_2@en" and then under its plain name.
  const Clip spoken = FindClip("effects", fmt::format("{}@{}", name, _language));
  return spoken ? spoken : FindClip("effects", name);
}

Clip EffectNarrationManager::FindNarration(const std::string& name) const {
  const auto found = std::ranges::find(NarrationaudioClips, name, &AudioClip::name);
  if (found != NarrationaudioClips.end()) return *found;
  Log::Missing("narration", name);
  return SilentClip(1s);
}

void EffectNarrationManager::PlayEffectSound(const std::string& EffectSoundName, bool isSameSoundMake, bool isLoop,
                                             float Volume) {
  // The search goes by name alone, so an object of that name blocks the sound whatever its tag.
  if (!isSameSoundMake && FindObject(EffectSoundName)) return;
  const auto source = NewSound(EffectSoundName, kEffectSoundTag);
  source->loops = isLoop;
  source->SetVolume(EffectSoundName == "eff_7_jusk" ? 0.5F : Volume);
  const Clip clip = FindEffect(EffectSoundName);
  if (!clip) return Log::Missing("effect", EffectSoundName);
  source->SetClip(clip);
  source->Play();
  // A looping effect gets no timed end and is left for StopEffectSound or StopAllEffectSound to
  // remove.
  if (!isLoop) Destroy(source->Owner(), clip->length);
}

void EffectNarrationManager::StopEffectSound(std::string_view name) {
  std::ranges::for_each(Sounds(kEffectSoundTag, name), Remove);
}

void EffectNarrationManager::StopAllEffectSound() { std::ranges::for_each(Sounds(kEffectSoundTag), Remove); }

Seconds EffectNarrationManager::EffectSoundGetLength(std::string_view EffectSoundName) const {
  const Clip clip = FindEffect(EffectSoundName);
  return clip ? clip->length : 0s;
}

void EffectNarrationManager::PauseAllSound() {
  // This also drops an effect still waiting in PlayNextEffectSound, which runs on the manager.
  // Narration routines run on their callers and are not stopped here.
  StopAllRoutines();
  for (const auto sound : Sounds(kEffectSoundTag)) {
    // The button sound is left to play on through a pause.
    if (sound->Owner()->name != kButtonSound) sound->Pause();
  }
  for (const auto sound : Sounds(kNarrationSoundTag)) sound->Pause();
}

void EffectNarrationManager::PlayAllSound() {
  for (const std::string_view tag : {kEffectSoundTag, kNarrationSoundTag}) {
    for (const auto sound : Sounds(tag)) sound->Play();
  }
}

Routine EffectNarrationManager::PlayCoroutineNarrationSound(std::string NarrationSoundName, std::string,
                                                            std::string NextEffectSoundName, Seconds Waittime) {
  Log::Debug("NarrationSoundName == {}", NarrationSoundName);
  // The caller runs this routine, so the manager can be destroyed during the wait. The handle lets
  // the code after it check for that before using the manager.
  const Handle<EffectNarrationManager> manager = this;
  // The object exists before the wait begins, so StopNarrationSound can find a line by name and
  // remove it before it is ever heard. Hence the check of source afterwards.
  const auto source = NewSound(NarrationSoundName, kNarrationSoundTag);
  const Clip clip = FindNarration(NarrationSoundName);
  source->SetClip(clip);
  co_await Waittime;
  // A line still being spoken goes on under this one: the stages leave each line room enough before the next.
  if (source) {
    source->Play();
    Destroy(source->Owner(), clip->length);
  }
  // The effect follows the line's full length: with a wait of 2 seconds and a clip of 3, it starts
  // 5 seconds after the call.
  if (manager && !NextEffectSoundName.empty()) StartRoutine(PlayNextEffectSound(NextEffectSoundName, clip->length));
}

Routine EffectNarrationManager::PlayNextEffectSound(std::string SoundName, Seconds WaitTime) {
  co_await WaitTime;
  PlayEffectSound(SoundName);
}

Routine EffectNarrationManager::StopNarrationSound(std::string name, bool) {
  for (;;) {
    bool is_any_left = false;
    for (const auto sound : Sounds(kNarrationSoundTag, name)) {
      // All lines of this name fade together. One at full volume needs 14 steps of 0.075 with 0.1
      // seconds between them, about 1.3 seconds; if none is found, the routine ends on its first
      // pass.
      sound->SetVolume(sound->Volume() - kNarrationFadeStep);
      if (sound->Volume() <= 0) Remove(sound);
      is_any_left = is_any_left || sound->Volume() > 0;
    }
    if (!is_any_left) co_return;
    co_await 0.1s;
  }
}

}  // namespace dalomi
