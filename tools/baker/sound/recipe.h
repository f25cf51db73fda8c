#pragma once

#include <array>
#include <string>
#include <vector>

#include "baker/sound/entry.h"

namespace dalomi::baker::sound {

enum class Kind { Tone, Noise, Ring, Voice, Tune, Speech };
enum class Wave { Sine, Triangle, Square, Saw };

// The resonances of the mouth that make a vowel, in hertz.
using Formants = std::array<double, 3>;

struct Wobble {
  double rate = 0;
  double depth = 0;
};

// One ingredient of an effect. docs/content.md says what each field means.
struct Layer {
  Source source;
  Kind kind = Kind::Tone;
  std::vector<double> frequencies;
  Wave wave = Wave::Sine;
  double q = 1;
  std::vector<Formants> vowels;
  double breath = 0;
  std::string tune;
  int instrument = 0;
  double step = 0;
  std::string korean;
  std::string english;
  double pace = 1;

  double at = 0;
  double gain = 0;
  double pitch = 0;
  // At most one of these two is set. With neither, a synthesised layer sounds all through its loop.
  double decay = 0;
  double length = 0;
  double attack = 0;
  double release = 0;
  double lowpass = 0;
  Wobble vibrato;
  Wobble tremolo;

  int repeat = 1;
  double every = 0;
  double over = 0;
  double vary = 0;
  double climb = 0;
  double fade = 0;

  bool IsRecorded() const { return kind == Kind::Tune || kind == Kind::Speech; }
  bool IsSteady() const { return !IsRecorded() && decay == 0 && length == 0; }
};

// How one effect is made, with everything it borrows through `like` copied in.
struct Recipe {
  std::vector<Layer> layers;
  double loop = 0;
  double level = 0;
  double room = 0;
  // All the text that it was read from.
  std::string text;

  bool Speaks() const;
  bool DiffersByLanguage() const;
};

Recipe ReadRecipe(const Entry& effect, const Entries& effects);

}  // namespace dalomi::baker::sound
