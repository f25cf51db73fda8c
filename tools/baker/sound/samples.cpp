/*
 * Measures and reshapes clips held as arrays of samples, and provides a resonant filter.
 * SetLoudness measures with Loudness and Peak, scales with Amplify and calls Limit when the result
 * is too high. Trim runs TrimEnd on both ends, and AddRoom lays its echoes over the clip with
 * MixInto. Filter alone keeps state between calls, so its Step must be given the samples in order.
 */
#include "baker/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dalomi::baker::sound {
namespace {

// Leaves room for the encoder's overshoot and for clips that sound together.
constexpr double kCeiling = 0.63;
// SetLoudness lets a peak reach 2 * 0.63 = 1.26 at most, so the limiter has to halve a sample at
// worst.
constexpr double kMostLimiting = 2;
constexpr double kLimiterSeconds = 0.012;
constexpr double kLoudnessWindow = 0.05;
constexpr double kLoudnessGate = -15;
constexpr double kSilence = -48;
constexpr double kTrimMargin = 0.015;

// Treats the clip as a ring, so that a loop keeps its seam.
void Limit(Samples& samples) {
  const size_t count = samples.size();
  // Lets a gain climb from 0.5 back to 1 in 0.012 s.
  const double recovery = 1.0 / FramesOf(kLimiterSeconds) / kMostLimiting;
  std::vector<double> gains;
  for (const float sample : samples) gains.push_back(kCeiling / std::max<double>(kCeiling, std::abs(sample)));
  const auto follow = [&](size_t to, size_t from) {
    gains[to % count] = std::min(gains[to % count], gains[from % count] + recovery);
  };
  // Going forward holds the gain down after a peak, and going back lowers it ahead of one. The
  // second lap carries this across the seam. Gains are only ever lowered here, so no sample passes
  // the ceiling.
  for (size_t i = 1; i < 2 * count; ++i) follow(i, i - 1);
  for (size_t i = 2 * count - 1; i > 0; --i) follow(i - 1, i);
  for (size_t i = 0; i < count; ++i) samples[i] *= gains[i];
}

}  // namespace

size_t FramesOf(double seconds) { return std::llround(seconds * kRate); }
double SecondsOf(size_t frames) { return static_cast<double>(frames) / kRate; }
double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }
double FromSemitones(double semitones) { return std::exp2(semitones / 12); }

double Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Loudness(const Samples& samples) {
  const size_t window = FramesOf(kLoudnessWindow);
  std::vector<double> powers(samples.size() / window + 1);
  for (size_t i = 0; i < samples.size(); ++i) powers[i / window] += samples[i] * samples[i] / window;
  // Leaves out pauses, which would pull the mean down. The factor is squared because powers are
  // compared. The loudest window stays, so there is something left to average.
  const double gate = std::ranges::max(powers) * std::pow(FromDecibels(kLoudnessGate), 2);
  std::erase_if(powers, [&](double power) { return power < gate; });
  double mean = 0;
  for (const double power : powers) mean += power / powers.size();
  return std::sqrt(mean);
}

void Amplify(Samples& samples, double gain) {
  for (float& sample : samples) sample *= gain;
}

void SetLoudness(Samples& samples, double decibels) {
  // A silent clip must not come here, as loudness and peak are divisors.
  Amplify(samples, std::min(FromDecibels(decibels) / Loudness(samples), kMostLimiting * kCeiling / Peak(samples)));
  if (Peak(samples) > kCeiling) Limit(samples);
}

void TrimEnd(Samples& samples) {
  const double floor = Peak(samples) * FromDecibels(kSilence);
  const size_t margin = FramesOf(kTrimMargin);
  size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
  // The margin fades to exactly 0, and the clip grows if it ended closer than that to its last
  // sound.
  samples.resize(end + margin);
  for (size_t i = 0; i < margin; ++i) samples[end + i] *= 1 - (i + 1.0) / margin;
}

void Trim(Samples& samples) {
  // The second turn trims the start, and its reversal restores the order.
  for (int side = 0; side < 2; ++side) {
    TrimEnd(samples);
    std::ranges::reverse(samples);
  }
}

void FadeOut(Samples& samples, size_t end, size_t length) {
  // Keeps `end - length` from dropping below 0.
  length = std::min(length, end);
  for (size_t i = 0; i < length; ++i)
    samples[end - length + i] *= (1 + std::cos(std::numbers::pi * (i + 1) / length)) / 2;
}

void MixInto(Samples& whole, const Samples& part, size_t start, double gain) {
  whole.resize(std::max(whole.size(), start + part.size()));
  for (size_t i = 0; i < part.size(); ++i) whole[start + i] += part[i] * gain;
}

Samples Fold(const Samples& samples, size_t length) {
  Samples loop(length);
  // Folding 10 samples into 4 adds samples 0, 4 and 8 together, so a tail rings on over the loop's
  // start.
  for (size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
  return loop;
}

Samples Resample(const Samples& samples, double ratio) {
  const auto at = [&](size_t index) -> double { return index < samples.size() ? samples[index] : 0; };
  Samples result(samples.size() / ratio);
  for (size_t i = 0; i < result.size(); ++i) {
    const size_t index = i * ratio;
    const double t = i * ratio - index;
    // At index 0, `index - 1` wraps round to a huge number, which `at` answers with 0 like any
    // place past the end.
    const double a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
    // A cubic curve through b at t = 0 and c at t = 1, with a and d shaping its slopes.
    result[i] = b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
  }
  return result;
}

void AddRoom(Samples& samples, double amount) {
  // No two delays share a factor, so that their echoes do not pile up into a note.
  constexpr size_t kDelays[] = {887, 1117, 1277, 1423, 1613, 1871};
  constexpr double kRingSeconds = 0.7;
  constexpr double kBrightness = 0.6;
  const Samples dry = samples;
  for (const size_t delay : kDelays) {
    // Each trip loses its share of 60 dB, so the echoes of all delays die away at the same pace.
    const double feedback = FromDecibels(-60 * SecondsOf(delay) / kRingSeconds);
    Samples echo(dry.size() + FramesOf(kRingSeconds));
    double dulled = 0;
    for (size_t i = 0; i < echo.size(); ++i) {
      if (i >= delay) dulled += kBrightness * (echo[i - delay] - dulled);
      echo[i] = (i < dry.size() ? dry[i] : 0) + feedback * dulled;
    }
    MixInto(samples, echo, delay, amount / std::size(kDelays));
  }
}

void Filter::Tune(double frequency, double q) {
  // The cap keeps the tangent finite, as it runs to infinity at half the rate.
  _slope = std::tan(std::numbers::pi * std::min(frequency / kRate, 0.45));
  _damping = 1 / q;
}

Filter::Output Filter::Step(double input) {
  const double high = (input - (_damping + _slope) * _band - _low) / (1 + _slope * (_slope + _damping));
  const double band = _slope * high + _band;
  const double low = _slope * band + _low;
  _band = _slope * high + band;
  _low = _slope * band + low;
  // The damping brings the band's peak to 1 at the tuned frequency, whatever q is.
  return {low, band * _damping, high};
}

}  // namespace dalomi::baker::sound
