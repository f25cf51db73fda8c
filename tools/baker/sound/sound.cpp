/*
 * Bakes music, effects and narration in turn into one shared catalogue and then writes its index,
 * which has to come last to cover them all. Music and effects reach the catalogue as a clip that
 * describes them, together with a function that makes their samples: `LoopTune` for a tune,
 * `Synthesise` for an effect.
 */
#include "baker/sound/sound.h"

#include "baker/sound/narration.h"
#include "baker/sound/score.h"
#include "baker/sound/synth.h"

namespace dalomi::baker {
namespace sound {
namespace {

constexpr int kMusicChannels = 2;
constexpr int kMusicQuality = 3;

struct Effect {
  Clip clip;
  Recipe recipe;
  Language language;
};

std::vector<Effect> ReadEffects(BakeContext& context) {
  Entries entries;
  for (const Path& file : ListFiles(context.data / "sound/effects", ".yaml")) {
    context.errors.Guard([&] { Gather(entries, Entry::Load(file), context.errors); });
  }
  std::vector<Effect> effects;
  // Reading recipes waits until the files are gathered, because `ReadRecipe` is given all entries.
  // Those with a "part" stay among them but do not become effects themselves.
  for (const auto& [name, entry] : entries) {
    if (entry.Has("part")) continue;
    context.errors.Guard([&] {
      const Recipe recipe = ReadRecipe(entry, entries);
      effects.push_back({{"effects", name, entry.Where(), recipe.text}, recipe, Language::Korean});
      if (!recipe.DiffersByLanguage()) return;
      // The Korean clip has the plain name. The English one is marked in its recipe text too, as
      // the recipe itself is the same for both.
      effects.push_back({{"effects", name + "@en", entry.Where(), "@en\n" + recipe.text}, recipe, Language::English});
    });
  }
  return effects;
}

void BakeEffects(BakeContext& context, Catalogue& catalogue) {
  const std::vector<Effect> effects = ReadEffects(context);
  context.ForEach(effects.size(), [&](size_t index) {
    const Effect& effect = effects[index];
    catalogue.Add(effect.clip, [&] { return Synthesise(effect.recipe, effect.language); });
  });
}

Samples LoopTune(const Clip& clip) {
  const Performance performance = Perform(clip.recipe, clip.source, clip.channels);
  // `Fold` counts samples, not frames, so a stereo loop of 8 s, 352800 frames, needs a length of
  // 705600.
  Samples loop = Fold(performance.samples, performance.framesToLastBarLine * clip.channels);
  // Silence has to be caught before the loudness is set, since no gain can bring it to a level.
  if (Peak(loop) == 0) throw ContentError(clip.source, "the tune has no notes");
  SetLoudness(loop, kMusicLoudness);
  return loop;
}

void BakeMusic(BakeContext& context, Catalogue& catalogue) {
  const std::vector<Path> files = ListFiles(context.data / "sound/music", ".abc");
  context.ForEach(files.size(), [&](size_t index) {
    const Path& file = files[index];
    const Clip clip{"music", file.stem(), {file}, ReadFile(file), kMusicChannels, kMusicQuality};
    catalogue.Add(clip, [&] { return LoopTune(clip); });
  });
}

}  // namespace
}  // namespace sound

void BakeSound(BakeContext& context) {
  sound::Catalogue catalogue(context);
  sound::BakeMusic(context, catalogue);
  sound::BakeEffects(context, catalogue);
  sound::BakeNarration(context, catalogue);
  catalogue.WriteIndex();
}

}  // namespace dalomi::baker
