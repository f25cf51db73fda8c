#include "baker/sound/speech.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "baker/sound/studio.h"

namespace dalomi::baker::sound {
namespace {

constexpr double kEnglishPace = 0.92;
constexpr double kKoreanWordsPerMinute = 150;
// The voices stop their last vowel dead, and at times the last of a sentence within a line.
constexpr double kRelease = 0.08;
// Within a line, shorter silences are the closures of consonants.
constexpr double kShortestPause = 0.15;
constexpr double kPauseDecibels = -40;
// What the voice falls from within 10 ms is a stop, not a decay.
constexpr double kAbruptDecibels = -30;
constexpr double kPauseBlock = 0.005;

// A woman's voice without the echo, breath and roughness of the stock ones, which blur Korean consonants. Korean has no
// word stress, so all syllables are about equally long and strong.
constexpr const char* kKoreanVoice = R"(name narrator
language ko
gender female
intonation 2
pitch 185 265
flutter 2
roughness 0
formant 0 105 90 140
formant 1 112 95 130
formant 2 114 90 130
formant 3 114 80 140
formant 4 114 70 150
formant 5 114 60 150
formant 6 110 50 150
formant 7 110 40 150
formant 8 110 40 150
stressLength 185 185 190 190 195 195 210 225
stressAmp 19 19 20 20 20 20 21 21
consonants 115 115
)";

// A pause is a run of quiet blocks. Where the voice stops dead before one, as both do at the end of some sentences, it
// dies away instead.
void EaseIntoPauses(Samples& samples) {
  const double quiet = Peak(samples) * FromDecibels(kPauseDecibels);
  const double abrupt = Peak(samples) * FromDecibels(kAbruptDecibels);
  const size_t block = FramesOf(kPauseBlock), shortest = FramesOf(kShortestPause) / block;
  const size_t release = FramesOf(kRelease);
  size_t quietBlocks = 0, sounding = 0;
  double before = 0, last = 0;
  for (size_t start = 0; start + block <= samples.size(); start += block) {
    double power = 0;
    for (size_t i = start; i < start + block; ++i) power += samples[i] * samples[i] / block;
    const double level = std::sqrt(power);
    if (level > quiet) {
      if (quietBlocks >= shortest) sounding = start;
      quietBlocks = 0;
      before = std::exchange(last, level);
    } else if (++quietBlocks == shortest && std::max(before, last) > abrupt) {
      const size_t pause = start + block - shortest * block;
      FadeOut(samples, pause, std::min(release, pause - sounding));
    }
  }
}

Samples ReadSpeech(const Studio& studio, const Path& file) {
  // Drops the rumble, and lifts the band that tells consonants apart for small loudspeakers.
  Samples samples = studio.Read(file, 1, {"highpass", "110", "equalizer", "3000", "1q", "2"});
  Trim(samples);
  EaseIntoPauses(samples);
  FadeOut(samples, samples.size(), FramesOf(kRelease));
  return samples;
}

std::string SchemeString(const std::string& text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') quoted += '\\';
    quoted += letter;
  }
  return quoted + '"';
}

std::vector<Samples> SpeakEnglish(const std::vector<std::string>& sentences, double pace) {
  const Studio studio;
  const auto wave = [&](size_t index) { return studio.File(fmt::format("{}.wav", index)); };
  std::string script =
      fmt::format("(voice_cmu_us_slt_arctic_hts)\n(set! hts_engine_params (append hts_engine_params '((\"-r\" {}))))\n",
                  kEnglishPace * pace);
  for (size_t i = 0; i < sentences.size(); ++i) {
    script += fmt::format("(utt.save.wave (utt.synth (Utterance Text {})) {} 'riff)\n", SchemeString(sentences[i]),
                          SchemeString(wave(i)));
  }
  WriteIfChanged(studio.File("speak.scm"), script);
  studio.Run({"festival", "--batch", studio.File("speak.scm")});

  std::vector<Samples> spoken;
  for (size_t i = 0; i < sentences.size(); ++i) spoken.push_back(ReadSpeech(studio, wave(i)));
  return spoken;
}

std::vector<Samples> SpeakKorean(const std::vector<std::string>& sentences, double pace) {
  const Studio studio;
  // espeak-ng cuts a long path to a voice short, so this one is relative.
  const Path voice = "voice", text = studio.File("text.txt"), wave = studio.File("speech.wav");
  WriteIfChanged(studio.File(voice), kKoreanVoice);
  const std::string speed = std::to_string(std::lround(kKoreanWordsPerMinute * pace));
  std::vector<Samples> spoken;
  for (const std::string& sentence : sentences) {
    WriteIfChanged(text, sentence);
    studio.Run({"espeak-ng", "--load", "-v", voice, "-b", "1", "-a", "60", "-s", speed, "-f", text, "-w", wave});
    spoken.push_back(ReadSpeech(studio, wave));
  }
  return spoken;
}

}  // namespace

std::vector<Samples> Speak(Language language, const std::vector<std::string>& sentences, double pace) {
  return language == Language::Korean ? SpeakKorean(sentences, pace) : SpeakEnglish(sentences, pace);
}

}  // namespace dalomi::baker::sound
