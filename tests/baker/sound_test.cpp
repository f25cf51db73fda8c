/*
 * Checks the sound baker in two ways: the GameSound tests decode the finished clips under
 * CONTENT_DIR, which has to be baked beforehand, and the SoundBaker tests bake a few lines of
 * source text in a scratch folder. Both go the same way from there: sound/index.json gives a
 * clip's entry, Decode turns its file into samples, and the helpers measure levels, seams and
 * pauses in them. The helpers return linear amplitudes, which become decibels only where they are
 * compared with a limit. A bake with faults is judged by its error messages alone.
 */
#include "baker/sound/sound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

#include "baker/sound/recipe.h"
#include "baker/sound/studio.h"
#include "support/scratch_folder.h"

namespace dalomi::baker::sound {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

nlohmann::json ReadIndex(const Path& content) { return nlohmann::json::parse(ReadFile(content / "sound/index.json")); }

// The result holds frames times `channels` samples. The seam checks keep to one channel even for
// music, so that neighbouring samples are also neighbours in time.
Samples Decode(const Path& content, const nlohmann::json& clip, int channels = 1) {
  return Studio().Read(content / clip.at("file").get<std::string>(), channels, {"vol", "2"});
}

// For amplitudes, not powers: half the level is about -6 dB. Silence gives minus infinity, which
// passes a "less than" check.
double Decibels(double level) { return 20 * std::log10(level); }

// A click is a step across the seam that stands out from the steps about it.
bool ClicksAtSeam(const Samples& loop) {
  // The loop must have at least this many samples, since both of its ends are read that far
  // without a check.
  constexpr size_t kNearby = 200;
  constexpr float kInaudible = 0.004f;
  float usual = 0;
  for (size_t i = 1; i < kNearby; ++i) {
    // `rbegin()` reads backwards from the end, so one index covers the steps after the seam and
    // those before it.
    usual = std::max({usual, std::abs(loop[i] - loop[i - 1]), std::abs(loop.rbegin()[i] - loop.rbegin()[i - 1])});
  }
  // The jump from the last sample to the first is measured against the largest step nearby. If
  // that is 0.01, a jump over 0.019 is a click; in a silent neighbourhood anything over 0.004 is.
  return std::abs(loop.front() - loop.back()) > 1.5f * usual + kInaudible;
}

// Loudness as it is heard over seconds: the power of all channels together in blocks of 0.4 s, leaving out the blocks
// far quieter than the whole, such as pauses between sentences.
double HeardLoudness(const Samples& samples, int channels) {
  // Counted in samples of all channels. The blocks start a quarter of a block apart, so they
  // overlap. A clip shorter than one block gives no powers, and its result is then not a number.
  const size_t block = FramesOf(0.4) * channels;
  std::vector<double> powers;
  for (size_t start = 0; start + block <= samples.size(); start += block / 4) {
    double power = 0;
    for (size_t i = start; i < start + block; ++i) power += samples[i] * samples[i];
    // Dividing by frames and not by samples adds the channels' powers up: the same signal in two
    // channels counts about 3 dB louder than in one.
    powers.push_back(power * channels / block);
  }
  const auto mean = [](const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
  };
  // A tenth of the mean power is 10 dB under it. The loudest block is never below the mean, so at
  // least one block passes the gate and the second mean has something to work on.
  const double gate = mean(powers) / 10;
  std::erase_if(powers, [&](double power) { return power < gate; });
  return std::sqrt(mean(powers));
}

// Takes a copy because nth_element reorders it. The list must not be empty; of an even number of
// values the upper middle one is returned, such as the third smallest of four.
double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

// When the first sound louder than 30 dB under the peak comes.
double SecondsToOnset(const Samples& samples) {
  // About 0.03 of the peak, so the clip's own level does not matter. In a silent clip no sample
  // exceeds the threshold of 0, and the whole length is returned.
  const double threshold = Peak(samples) * FromDecibels(-30);
  return SecondsOf(std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) > threshold; }) -
                   samples.begin());
}

// The root mean square of the `length` samples before `end`.
double LevelBefore(const Samples& samples, size_t end, size_t length) {
  // Keeps `end - length` from wrapping below zero. With `end` at 0 nothing is summed and the level
  // is 0.
  length = std::min(length, end);
  double power = 0;
  for (size_t i = end - length; i < end; ++i) power += samples[i] * samples[i] / length;
  return std::sqrt(power);
}

// Over the last 30 ms, where a sound stopped short still stands high.
double EndLevel(const Samples& samples) { return LevelBefore(samples, samples.size(), FramesOf(0.03)); }

// Over the 10 ms before the longest run of blocks of 5 ms that are 45 dB under the peak.
double LevelBeforePause(const Samples& samples) {
  const size_t block = FramesOf(0.005);
  size_t run = 0, longest = 0, pause = 0;
  for (size_t end = block; end <= samples.size(); end += block) {
    // Counts quiet blocks in a row and starts again from 0 at a louder one. Samples after the last
    // whole block are not looked at.
    run = LevelBefore(samples, end, block) < Peak(samples) * FromDecibels(-45) ? run + 1 : 0;
    // Stores where the run began: three quiet blocks up to the end of the tenth began at the end
    // of the seventh. Of runs of equal length the first is kept.
    if (run > longest) std::tie(longest, pause) = std::pair(run, end - run * block);
  }
  return LevelBefore(samples, pause, 2 * block);
}

// Reads the recipes from the source data, because whether an effect loops or speaks is told by its
// recipe.
Entries GameEffects() {
  Entries effects;
  ErrorList errors;
  for (const Path& file : ListFiles(Path(DATA_DIR) / "sound/effects")) Gather(effects, Entry::Load(file), errors);
  return effects;
}

// Both languages of an effect loop alike.
bool Loops(const Entries& effects, const std::string& clip) {
  // Cuts a language ending off, so `hi@en` is looked up as `hi`. Without an `@`, find returns npos
  // and the whole name is used. A name that is no effect, such as a narration line's, does not
  // loop.
  const auto effect = effects.find(clip.substr(0, clip.find('@')));
  return effect != effects.end() && ReadRecipe(effect->second, effects).loop > 0;
}

using Files = std::map<std::string, std::string>;

// A data folder of its own, baked with an empty cache.
class SmallBake {
 public:
  explicit SmallBake(const Files& files, int jobs = 1) {
    for (const auto& [name, text] : files) WriteIfChanged(_folder / "data/sound" / name, text);
    BakeContext context{_folder / "data", Out(), Cache(_folder / "cache"), jobs};
    BakeSound(context);
    // The context ends with the constructor, so its messages are kept here for the test to read.
    errors = context.errors.Messages();
  }

  Path Out() const { return _folder / "out"; }

  std::vector<std::string> errors;

 private:
  ScratchFolder _folder;
};

TEST(GameSound, EveryClipIsUnclippedAtItsLevelAndAsLongAsListed) {
  const struct {
    const char* group;
    int channels;
    double quietest;
    double loudest;
  } groups[] = {
      {"music", 2, -32, -30}, {"effects", 1, -35, -14}, {"narration_ko", 1, -19, -16}, {"narration_en", 1, -19, -16}};
  const nlohmann::json index = ReadIndex(CONTENT_DIR);
  const Entries effects = GameEffects();
  std::map<std::string, std::vector<double>> heard;
  for (const auto& [group, channels, quietest, loudest] : groups) {
    EXPECT_FALSE(index.at(group).empty()) << group;
    for (const auto& [name, clip] : index.at(group).items()) {
      SCOPED_TRACE(name);
      const Samples samples = Decode(CONTENT_DIR, clip, channels);
      // Exact to the sample: the listed seconds have to give the very length of the decoded clip.
      EXPECT_EQ(samples.size(), FramesOf(clip.at("seconds")) * channels);
      EXPECT_LT(Peak(samples), 0.9);
      EXPECT_THAT(Decibels(Loudness(samples)), AllOf(testing::Gt(quietest), testing::Lt(loudest)));
      heard[group].push_back(Decibels(HeardLoudness(samples, channels)));
      // Music and looping effects run on into their own start, so a high level at their end is
      // right. The group is made a string because comparing two char pointers would compare
      // addresses.
      if (std::string(group) != "music" && !Loops(effects, name)) {
        EXPECT_LT(Decibels(EndLevel(samples) / Loudness(samples)), -10) << "stops short";
      }
    }
  }
  for (const char* narration : {"narration_ko", "narration_en"}) {
    // Medians keep one unusual clip from deciding. With music at -31 dB, narration has to lie
    // between -22.5 and -19.5 dB.
    EXPECT_THAT(Median(heard[narration]) - Median(heard["music"]), AllOf(testing::Gt(8.5), testing::Lt(11.5)))
        << narration << " over music";
  }
}

TEST(GameSound, TunesAndLoopsHaveNoSeamAndEffectsStartAtOnce) {
  const nlohmann::json index = ReadIndex(CONTENT_DIR);
  for (const auto& [name, clip] : index.at("music").items()) {
    EXPECT_GE(clip.at("seconds"), 30) << name;
    EXPECT_FALSE(ClicksAtSeam(Decode(CONTENT_DIR, clip))) << name;
  }
  const Entries effects = GameEffects();
  ASSERT_THAT(effects, testing::Not(IsEmpty()));
  for (const auto& [name, entry] : effects) {
    // Entries with `part` are passed over before the lookup. Each other effect needs a clip of its
    // own, as at() throws for a name that the index lacks.
    if (entry.Has("part")) continue;
    const Recipe recipe = ReadRecipe(entry, effects);
    const Samples samples = Decode(CONTENT_DIR, index.at("effects").at(name));
    if (recipe.loop > 0) {
      EXPECT_FALSE(ClicksAtSeam(samples)) << name;
    } else if (!recipe.Speaks()) {
      // Speech may begin with a breath.
      EXPECT_LT(SecondsToOnset(samples), 0.03) << name;
    }
  }
}

TEST(SoundBaker, LoopsCloseOnThemselves) {
  // Neither 100.25 nor 1.25 goes a whole number of times into a loop of 1, so the ends meet only
  // if the baker sees to it.
  const SmallBake bake({{"effects/a.yaml", "hum: {loop: 1, tone: 100.25, lowpass: 300, tremolo: [1.25, 0.5]}"},
                        {"music/a.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nCEG|c z z|\n"}});
  ASSERT_THAT(bake.errors, IsEmpty());
  const nlohmann::json index = ReadIndex(bake.Out());
  EXPECT_FALSE(ClicksAtSeam(Decode(bake.Out(), index["effects"]["hum"])));
  // Two bars of three quarter notes at 120 a minute: 6 * 0.5 s = 3 s, the last two beats of which
  // are silent.
  EXPECT_EQ(index["music"]["a"]["seconds"], 3) << "the rests of the last bar count";
}

TEST(SoundBaker, SpeaksBothLanguagesAndRepeatsItselfExactly) {
  // The Korean line begins with a hyphen, and `odd` holds a quote, brackets and a final backslash,
  // characters that a command line or script could take for syntax. They must go through as text,
  // without an error.
  const Files files = {
      {"effects/a.yaml", "hi: {say: {ko: 안녕, en: Hello}}\nfizz: {noise: 900, decay: 0.1, repeat: 9, over: 1}"},
      {"narration/a.yaml", R"yaml(
ko: {"1": "-당근을 씻어요."}
en:
  free: Wash the carrots, and then cut them.
  hurried: {text: "Wash the carrots, and then cut them.", within: 2}
  odd: 'Say ")) (exit 1) \'
)yaml"}};
  // The second bake has its own empty cache and three jobs, so equal files show that the result
  // does not hang on the number of jobs.
  const SmallBake first(files), second(files, 3);
  ASSERT_THAT(first.errors, IsEmpty());
  const nlohmann::json index = ReadIndex(first.Out());
  EXPECT_GT(index["narration_en"]["free"]["seconds"], 2);
  // The same sentence takes over 2 s when left free, so `within: 2` has to shorten it, but by
  // hardly more than needed.
  EXPECT_THAT(index["narration_en"]["hurried"]["seconds"].get<double>(), AllOf(testing::Gt(1.9), testing::Le(2)));
  EXPECT_NE(Decode(first.Out(), index["effects"]["hi"]), Decode(first.Out(), index["effects"]["hi@en"]));
  // An effect without speech sounds alike in both languages and gets no second clip.
  EXPECT_FALSE(index["effects"].contains("fizz@en"));
  for (const Path& file : ListFiles(first.Out())) {
    // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its bytes.
    EXPECT_TRUE(ReadFile(file) == ReadFile(second.Out() / file.lexically_relative(first.Out()))) << file;
  }
}

TEST(SoundBaker, LetsEachKoreanSentenceDieAway) {
  const SmallBake bake(Files{{"narration/a.yaml", "ko: {\"1\": \"당근을 씻어요. 이제 잘라요.\"}"}});
  ASSERT_THAT(bake.errors, IsEmpty());
  const Samples line = Decode(bake.Out(), ReadIndex(bake.Out())["narration_ko"]["1"]);
  EXPECT_LT(Decibels(LevelBeforePause(line) / Loudness(line)), -15);
  EXPECT_LT(Decibels(EndLevel(line) / Loudness(line)), -10);
}

TEST(SoundBaker, FaultsNameTheirFileAndLine) {
  const struct {
    std::string file;
    std::string text;
    int line;
    std::string message;
  } cases[] = {
      {"effects/a.yaml", "a:\n  layers:\n    - {tone: 440, decay: 1}\n    - {tone: 440, decoy: 1}", 4, "`decoy`"},
      {"effects/a.yaml", "\na: {tone: 440}", 2, "needs `decay` or `length`"},
      {"effects/a.yaml", "\na: {tone: loud, decay: 1}", 2, "expected a number"},
      {"effects/a.yaml", "\na: {like: b}", 2, "no effect `b`"},
      {"effects/a.yaml", "\na: {like: a}", 2, "circle"},
      {"effects/a.yaml", "a: {tone: 440, decay: 1}\na: {tone: 220, decay: 1}", 2, "already defined"},
      {"effects/a.yaml", "\n../a: {tone: 440, decay: 1}", 2, "name"},
      {"music/a.abc", "X:1\nM:3/4\nL:1/4\nK:C\nCEG|\nCE|CEG|\n", 6, "time units"},
      {"narration/a.yaml", "ko:\n  a: {text: 당근을 깨끗하게 씻어요., within: 0.5}", 2, "too long"},
      {"narration/a.yaml", "ko:\n  a: \"...\"", 2, "nothing to pronounce"},
  };
  for (const auto& [file, text, line, message] : cases) {
    // ElementsAre with one matcher also demands that a fault is reported once and brings no others
    // after it.
    EXPECT_THAT(SmallBake(Files{{file, text}}).errors,
                ElementsAre(AllOf(HasSubstr(Source{file, line}.ToString() + ": "), HasSubstr(message))))
        << text;
  }
}

}  // namespace
}  // namespace dalomi::baker::sound
