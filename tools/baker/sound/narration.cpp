/*
 * Speaks the written lines and hands them to the catalogue as clips, language by language.
 * BakeNarration merges the files first, so a name may occur once per language across them.
 * BakeLanguage adds cached lines directly and puts the rest in batches, and BakeBatch speaks a
 * batch in one call and finishes each line on its own.
 */
#include "baker/sound/narration.h"

#include <fmt/core.h>

#include <span>

#include "baker/sound/entry.h"
#include "baker/sound/speech.h"
#include "baker/sound/studio.h"

namespace dalomi::baker::sound {
namespace {

constexpr size_t kLinesPerBatch = 24;
constexpr int kQuality = 0;
// Any faster, and a small child no longer follows.
constexpr double kMostHurry = 1.35;
// Changing the tempo misses the length asked for by a little.
constexpr double kHurryMargin = 1.01;

struct Line {
  Clip clip;
  std::string text;
  double within = 0;
};

// A line is a bare text or a map. The recipe holds the limit and the text, so changing either
// gives a new cache key; the group keeps the languages apart there.
Line ReadLine(const std::string& group, const std::string& name, const Entry& entry) {
  if (entry.IsMap()) entry.AllowOnly({"text", "within"});
  const std::string text = (entry.IsMap() ? entry["text"] : entry).Text();
  const double within = entry.NumberOr("within", 0, 0.1, 60);
  return {{group, name, entry.Where(), fmt::format("{} {}", within, text), 1, kQuality}, text, within};
}

Samples Finish(const Line& line, Samples speech) {
  // SetLoudness divides by the peak, so silence must stop here.
  if (Peak(speech) == 0) throw ContentError(line.clip.source, "there is nothing to pronounce");
  const double seconds = SecondsOf(speech.size());
  if (line.within > 0 && seconds > line.within) {
    if (seconds > line.within * kMostHurry) {
      throw ContentError(
          line.clip.source,
          fmt::format("the line takes {:.2f} s, too long to hurry into {} s: shorten it", seconds, line.within));
    }
    // With 2.5 s of speech and a limit of 2 s, the line is below the 2.7 s that can still be
    // hurried. The tempo is 1.01 * 2.5 / 2 = 1.2625, which gives about 1.98 s.
    speech = Studio().Process(speech, {"tempo", "-s", std::to_string(kHurryMargin * seconds / line.within)});
  }
  SetLoudness(speech, kSpeechLoudness);
  return speech;
}

void BakeBatch(Catalogue& catalogue, Language language, std::span<const Line> lines) {
  std::vector<std::string> sentences;
  for (const Line& line : lines) sentences.push_back(line.text);
  std::vector<Samples> spoken;
  for (size_t i = 0; i < lines.size(); ++i) {
    catalogue.Add(lines[i].clip, [&] {
      // Speaks the whole batch when the first line needs it. Speak must return one result per
      // sentence, in order.
      if (spoken.empty()) spoken = Speak(language, sentences);
      return Finish(lines[i], spoken[i]);
    });
  }
}

void BakeLanguage(BakeContext& context, Catalogue& catalogue, Language language, const std::string& group,
                  const Entries& entries) {
  std::vector<Line> fresh;
  for (const auto& [name, entry] : entries) {
    context.errors.Guard([&] {
      const Line line = ReadLine(group, name, entry);
      // Kept out of the batches, where it would be spoken again along with fresh lines.
      if (catalogue.IsCached(line.clip)) return BakeBatch(catalogue, language, {&line, 1});
      fresh.push_back(line);
    });
  }
  // Rounds up: 50 lines make 73 / 24 = 3 batches of 24, 24 and 2, and no lines make none.
  context.ForEach((fresh.size() + kLinesPerBatch - 1) / kLinesPerBatch, [&](size_t batch) {
    const auto rest = std::span(fresh).subspan(batch * kLinesPerBatch);
    BakeBatch(catalogue, language, rest.first(std::min(rest.size(), kLinesPerBatch)));
  });
}

}  // namespace

void BakeNarration(BakeContext& context, Catalogue& catalogue) {
  std::map<std::string, Entries> languages;
  for (const Path& file : ListFiles(context.data / "sound/narration", ".yaml")) {
    context.errors.Guard([&] {
      const Entry root = Entry::Load(file);
      root.AllowOnly({"ko", "en"});
      for (const auto& [code, lines] : root.Members()) Gather(languages[code], lines, context.errors);
    });
  }
  BakeLanguage(context, catalogue, Language::Korean, "narration_ko", languages["ko"]);
  BakeLanguage(context, catalogue, Language::English, "narration_en", languages["en"]);
}

}  // namespace dalomi::baker::sound
