/*
 * Makes an effect out of the layers in its recipe. `Synthesise` hands each layer to `AddLayer`,
 * which renders its repeats as grains and mixes them in at their times and gains; room, looping or
 * trimming, and loudness then apply to the whole mix. A `Grain` generates raw sound by the layer's
 * kind, then filters it, shapes it and scales it to a peak of 1. Random numbers within a layer
 * come from one `Dice`, so adding or reordering draws changes all that follow.
 */
#include "baker/sound/synth.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

#include "baker/sound/score.h"

namespace dalomi::baker::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// How far a decaying layer falls over the length of its decay.
constexpr double kDecayDecibels = -50;
// Grains scattered over a time are quieter than the layer's gain by a random amount up to this.
constexpr double kScatterDecibels = -12;
// A saw at 1000 Hz gets 8 harmonics under this limit; one at 100 Hz is stopped by `kMostHarmonics`
// instead.
constexpr double kHighestHarmonic = 9000;
constexpr int kMostHarmonics = 40;
constexpr double kVowelQ = 7;
// Factors, not decibels. The minus sign turns the second formant upside down against the others.
constexpr Formants kFormantGains = {1, -0.55, 0.25};

// The standard fixes what the engine yields but not what its distributions make of that, so those are not used.
class Dice {
 public:
  explicit Dice(unsigned seed) : _engine(seed) {}

  // The engine yields 32 bits, and dividing by 2 to the 32nd gives 0 up to but not including 1.
  // Adding 1.0 makes the sum a double, so it cannot overflow.
  double Unit() { return _engine() / (std::mt19937::max() + 1.0); }
  double Signed() { return 2 * Unit() - 1; }

 private:
  std::mt19937 _engine;
};

// The value at `progress`, from 0 to 1, of a glide through evenly spaced frequencies.
double Glide(const std::vector<double>& points, double progress) {
  // Frequencies change by equal ratios, so a glide sounds even. Through 100, 200 and 400 Hz,
  // progress 0.75 is position 1.5, halfway from 200 to 400, which gives 200 times the root of 2,
  // about 283 Hz. At the very end `next` stays on the last point.
  const double position = progress * (points.size() - 1);
  const size_t index = position;
  const double next = points[std::min(index + 1, points.size() - 1)];
  return points[index] * std::pow(next / points[index], position - index);
}

double Oscillate(Wave wave, double phase, double frequency) {
  if (wave == Wave::Sine) return std::sin(kTurn * phase);
  double sum = 0;
  for (int n = 1; n <= kMostHarmonics && n * frequency < kHighestHarmonic; n += wave == Wave::Saw ? 1 : 2) {
    // A triangle has odd harmonics of alternating sign: 1, -1/9, 1/25.
    const double strength = wave == Wave::Triangle ? (n % 4 == 1 ? 1.0 : -1.0) / (n * n) : 1.0 / n;
    // A harmonic fades as it nears the limit, so in a rising glide it is already silent when the
    // loop drops it and does not click.
    sum += strength * (1 - n * frequency / kHighestHarmonic) * std::sin(kTurn * n * phase);
  }
  return sum;
}

// One sounding of a layer, with a peak of 1. A steady layer fills its loop with whole cycles of everything that
// oscillates, and its filters run a lap beforehand, so that its end leads into its beginning.
class Grain {
 public:
  Grain(const Layer& layer, double loop, double semitones, Dice& dice)
      : _layer(layer),
        _frames(FramesOf(layer.IsSteady()  ? loop
                         : layer.decay > 0 ? layer.attack + layer.decay
                                           : layer.length)),
        _ratio(FromSemitones(semitones)),
        _dice(dice) {}

  Samples Render(Language language) {
    Samples samples = Generate(language);
    // The filter moves with the pitch, so a raised grain keeps its colour. It comes before the
    // envelope, so that its ringing cannot outlast the grain's end.
    if (_layer.lowpass > 0) {
      Filter filter(_layer.lowpass * _ratio);
      samples = Pass(samples, [&](double input, size_t) { return filter.Step(input).low; });
    }
    for (size_t i = 0; i < samples.size(); ++i) {
      // The swing from -1 to 1 becomes a gain from 1 - depth to 1: a depth of 0.4 moves between
      // 0.6 and 1.
      samples[i] *= Envelope(i) * (1 - _layer.tremolo.depth * (1 - Swing(_layer.tremolo, i)) / 2);
    }
    // Checked before the division by the peak, which would otherwise be by zero.
    if (Peak(samples) == 0) throw ContentError(_layer.source, "the layer makes no sound");
    Amplify(samples, 1 / Peak(samples));
    return samples;
  }

 private:
  Samples Generate(Language language) {
    switch (_layer.kind) {
      case Kind::Tone:
        return Tone(_layer.wave);
      case Kind::Noise:
        return Noise();
      case Kind::Ring:
        return Ring();
      case Kind::Voice:
        return Voice();
      case Kind::Tune:
        return Resample(Tune(), _ratio);
      case Kind::Speech:
        return Resample(Speech(language), _ratio);
    }
    return {};
  }

  template <typename Step>
  Samples Pass(const Samples& input, Step step) const {
    // On a steady layer the second lap overwrites the first, but `step` keeps its filter's state
    // between them, so frame 0 is filtered as if it came after the last frame.
    Samples output(input.size());
    for (int lap = 0; lap < (_layer.IsSteady() ? 2 : 1); ++lap) {
      for (size_t i = 0; i < input.size(); ++i) output[i] = step(input[i], i);
    }
    return output;
  }

  double Progress(size_t frame) const { return static_cast<double>(frame) / _frames; }

  double Swing(const Wobble& wobble, size_t frame) const {
    const double cycles = wobble.rate * SecondsOf(_frames);
    // A steady layer rounds its wobble to whole cycles: 0.33 Hz over a loop of 10 s is 3.3 cycles
    // and becomes 3.
    const double phase = _layer.IsSteady() ? std::round(cycles) * Progress(frame) : wobble.rate * SecondsOf(frame);
    return std::sin(kTurn * phase);
  }

  double Frequency(size_t frame) const {
    return Glide(_layer.frequencies, Progress(frame)) * _ratio *
           FromSemitones(_layer.vibrato.depth * Swing(_layer.vibrato, frame));
  }

  double Envelope(size_t frame) const {
    if (_layer.IsSteady() || _layer.IsRecorded()) return 1;
    // Half a cosine from 0 to 1, which stays at 1 once `t` has passed 1.
    const auto ease = [](double t) { return (1 - std::cos(kTurn / 2 * std::min(t, 1.0))) / 2; };
    const double time = SecondsOf(frame);
    const double rise = ease(time / _layer.attack);
    if (_layer.length > 0) return rise * ease((_layer.length - time) / _layer.release);
    const double fallen = std::max(0.0, time - _layer.attack) / _layer.decay;
    // Subtracting the level at the end of the decay makes the envelope arrive at exactly 0 there,
    // where the exponential alone would be cut off with a click.
    return rise * (FromDecibels(kDecayDecibels * fallen) - FromDecibels(kDecayDecibels));
  }

  Samples Tone(Wave wave) const {
    std::vector<double> frequencies(_frames);
    for (size_t i = 0; i < _frames; ++i) frequencies[i] = Frequency(i);
    // Summing the frequency over the frames gives the cycles the tone runs through. If a steady
    // one makes 100.4, each step is scaled by 100 / 100.4 so that the loop closes on a whole
    // cycle.
    const double cycles = std::accumulate(frequencies.begin(), frequencies.end(), 0.0) / kRate;
    const double detune = _layer.IsSteady() ? std::round(cycles) / cycles : 1;
    Samples samples;
    double phase = 0;
    for (const double frequency : frequencies) {
      samples.push_back(Oscillate(wave, phase, frequency));
      // Adding up the phase keeps the wave unbroken while its frequency moves.
      phase += frequency * detune / kRate;
    }
    return samples;
  }

  Samples Hiss() {
    Samples samples(_frames);
    for (float& sample : samples) sample = _dice.Signed();
    return samples;
  }

  Samples Noise() {
    // Two band-pass filters in a row cut more steeply than one. They live outside the step so that
    // their state lasts through the pass, and are tuned anew at each frame to follow the glide.
    Filter first(Frequency(0)), second(Frequency(0));
    return Pass(Hiss(), [&](double input, size_t frame) {
      const double frequency = Frequency(frame);
      first.Tune(frequency, _layer.q);
      second.Tune(frequency, _layer.q);
      return second.Step(first.Step(input).band).band;
    });
  }

  // As in a struck bowl, the higher partials are weaker and die sooner.
  Samples Ring() const {
    Samples samples(_frames);
    for (size_t partial = 0; partial < _layer.frequencies.size(); ++partial) {
      const double frequency = _layer.frequencies[partial] * _ratio;
      // A partial at or above half the rate would fold back to a false lower pitch.
      if (frequency >= kRate / 2) continue;
      for (size_t i = 0; i < _frames; ++i) {
        // The lowest partial keeps its strength. The next goes from 0.67 at the start to 0.09 at
        // the end, the one after from 0.45 to 0.008.
        samples[i] += std::sin(kTurn * frequency * SecondsOf(i)) * std::exp(-(0.4 + 2 * Progress(i)) * partial);
      }
    }
    return samples;
  }

  // A smaller creature has a smaller mouth, so its vowels rise with its pitch, though less.
  Samples Voice() {
    // The throat is a blend of saw and hiss: a breath of 0.3 takes 0.7 of the tone and 0.3 of the
    // noise.
    Samples throat = Tone(Wave::Saw);
    Amplify(throat, 1 - _layer.breath);
    MixInto(throat, Hiss(), 0, _layer.breath);
    Samples samples;
    for (size_t formant = 0; formant < kFormantGains.size(); ++formant) {
      std::vector<double> path;
      // An octave up doubles the pitch but raises the vowels by the cube root of 2, about 1.26.
      for (const Formants& vowel : _layer.vowels) path.push_back(vowel[formant] * std::cbrt(_ratio));
      // Each formant starts with a filter of its own, and all of them filter the same throat, side
      // by side.
      Filter mouth(path.front());
      const auto resonate = [&](double input, size_t frame) {
        mouth.Tune(Glide(path, Progress(frame)), kVowelQ);
        return mouth.Step(input).band;
      };
      MixInto(samples, Pass(throat, resonate), 0, kFormantGains[formant]);
    }
    return samples;
  }

  Samples Tune() const {
    // The step is the length of an eighth in seconds, so 0.2 gives 300 eighths a minute. Having no
    // metre frees the tune from bars of a set length.
    const std::string abc = fmt::format("X:1\nM:none\nL:1/8\nQ:1/8={}\nK:C\n%%MIDI program {}\n{}\n",
                                        std::lround(60 / _layer.step), _layer.instrument, _layer.tune);
    Samples samples = Perform(abc, _layer.source, 1).samples;
    Trim(samples);
    return samples;
  }

  // Spoken slower by as much as raising its pitch will hurry it. Words common to both languages get the better voice.
  Samples Speech(Language language) const {
    if (_layer.korean == _layer.english) language = Language::English;
    // At a ratio of 1.25 and pace 1, the words are spoken at 0.8, and `Resample` brings them back
    // to 1.
    return Speak(language, {language == Language::Korean ? _layer.korean : _layer.english}, _layer.pace / _ratio)[0];
  }

  // A grain only refers to its layer and dice, so it must not outlive them. `AddLayer` uses it up
  // within one expression.
  const Layer& _layer;
  size_t _frames;
  double _ratio;
  Dice& _dice;
};

void AddLayer(Samples& mix, const Layer& layer, double loop, Language language, Dice dice) {
  for (int i = 0; i < layer.repeat; ++i) {
    // Runs from 0 at the first repeat to 1 at the last; five repeats give 0, 0.25, 0.5, 0.75 and
    // 1. The `max` keeps a single repeat from dividing by zero.
    const double progress = i / std::max(1.0, layer.repeat - 1.0);
    double start = layer.at + i * layer.every;
    double gain = layer.gain - layer.fade * progress;
    // With 4 repeats over 2 s, the third grain is moved by between 1 and 1.5 s.
    if (layer.over > 0) {
      // Each grain falls somewhere in its own share of the time, so that there are neither clumps nor holes.
      start += layer.over * (i + dice.Unit()) / layer.repeat;
      gain += kScatterDecibels * dice.Unit();
    }
    const double semitones = layer.pitch + layer.climb * progress + layer.vary * dice.Signed();
    MixInto(mix, Grain(layer, loop, semitones, dice).Render(language), FramesOf(start), FromDecibels(gain));
  }
}

}  // namespace

Samples Synthesise(const Recipe& recipe, Language language) {
  Samples mix;
  unsigned seed = 0;
  // The seed is the layer's place in the recipe, counted from 1, so draws in one layer do not
  // disturb another, but reordering the layers changes their sound.
  for (const Layer& layer : recipe.layers) AddLayer(mix, layer, recipe.loop, language, Dice(++seed));
  // The room comes before the fold, so that echoes past the loop's end are heard under its
  // beginning. Loudness is set last, as the steps before it alter the level.
  if (recipe.room > 0) AddRoom(mix, recipe.room);
  if (recipe.loop > 0) {
    mix = Fold(mix, FramesOf(recipe.loop));
  } else {
    TrimEnd(mix);
  }
  SetLoudness(mix, (recipe.Speaks() ? kSpeechLoudness : kEffectLoudness) + recipe.level);
  return mix;
}

}  // namespace dalomi::baker::sound
