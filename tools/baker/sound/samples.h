#pragma once

#include <cstddef>
#include <vector>

namespace dalomi::baker::sound {

constexpr int kRate = 44100;

// Loudness in decibels below full scale. Speech stands over effects, and effects over music. `Loudness` leaves the
// pauses out of speech and counts a stereo tune's two channels as one, so music is set 14 dB under speech by it: heard
// as a whole, from both speakers, speech then stands about 10 dB over the music.
constexpr double kSpeechLoudness = -17;
constexpr double kEffectLoudness = -21;
constexpr double kMusicLoudness = -31;

// Sound at `kRate`, from -1 to 1. Only music is stereo, with its channels interleaved.
using Samples = std::vector<float>;

size_t FramesOf(double seconds);
double SecondsOf(size_t frames);
double FromDecibels(double decibels);
double FromSemitones(double semitones);

double Peak(const Samples& samples);
// The root mean square of the stretches that sound, so that pauses and tails do not count.
double Loudness(const Samples& samples);

void Amplify(Samples& samples, double gain);
// Brings `samples` to a loudness, or as near to it as gentle limiting of its peaks allows.
void SetLoudness(Samples& samples, double decibels);
// Drops the silence at the end and fades what is left out.
void TrimEnd(Samples& samples);
// The same at both ends.
void Trim(Samples& samples);
// Lowers the `length` samples before `end` to silence along half a cosine, so that a sound stopped short dies away
// instead of clicking.
void FadeOut(Samples& samples, size_t end, size_t length);
// Adds `part` to `whole` from sample `start` on, lengthening `whole` if need be.
void MixInto(Samples& whole, const Samples& part, size_t start, double gain);
// A loop of `length` samples, in which whatever rang on past the end sounds under the beginning.
Samples Fold(const Samples& samples, size_t length);
// Plays `samples` faster and higher by `ratio`.
Samples Resample(const Samples& samples, double ratio);
// Adds the echoes of a small room; `amount` is from 0 to 1.
void AddRoom(Samples& samples, double amount);

// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  struct Output {
    double low;
    double band;
    double high;
  };

  explicit Filter(double frequency, double q = 0.707) { Tune(frequency, q); }

  void Tune(double frequency, double q);
  Output Step(double input);

 private:
  double _slope = 0;
  double _damping = 0;
  double _band = 0;
  double _low = 0;
};

}  // namespace dalomi::baker::sound
