/*
 * Turns a tune in ABC notation into samples and finds how long its bars last. `Perform` has
 * abc2midi write a MIDI file, stops if its remarks tell of a fault, and has fluidsynth play that
 * file into a wave file. The length comes from mftext's listing of the same MIDI file, since the
 * wave also holds the ringing after the last bar.
 */
#include "baker/sound/score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "baker/sound/studio.h"

namespace dalomi::baker::sound {
namespace {

constexpr const char* kInstrumentBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// abc2midi succeeds whatever it thinks of a score, so its remarks are read instead.
void CheckRemarks(const std::string& remarks, Source source) {
  std::istringstream lines(remarks);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
    // A line that is already known stays. For a whole file it is 0, and the number from the remark
    // takes its place.
    if (source.line == 0) std::sscanf(line.c_str(), "%*s in line-char %d", &source.line);
    throw ContentError(source, line.substr(line.find(':') + 2));
  }
}

// Reads the events as mftext lists them.
double SecondsToLastBarLine(const std::string& events, const Source& source) {
  // `sscanf` leaves a variable alone when its pattern does not match, so each line can be tried
  // against all patterns, and 4/4 holds if no time signature turns up.
  int ticksPerQuarter = 0, microsecondsPerQuarter = 0, beats = 4, beatUnit = 4, lastTick = 0;
  std::istringstream lines(events);
  for (std::string line; std::getline(lines, line);) {
    int tick = 0, value = 0;
    std::sscanf(line.c_str(), "Header format=%*d ntrks=%*d division=%d", &ticksPerQuarter);
    std::sscanf(line.c_str(), "Time=%*d Time signature=%d/%d", &beats, &beatUnit);
    if (std::sscanf(line.c_str(), "Time=%d Note on, chan=%d", &tick, &value) == 2) lastTick = std::max(lastTick, tick);
    if (std::sscanf(line.c_str(), "Time=%d Tempo, microseconds-per-MIDI-quarter-note=%d", &tick, &value) == 2) {
      if (tick > 0) throw ContentError(source, "a tune keeps one tempo");
      microsecondsPerQuarter = value;
    }
  }
  const double quartersPerBar = 4.0 * beats / beatUnit;
  // The last note's start decides the last bar. In 4/4 with 480 ticks to the quarter, a bar has
  // 1920 ticks, so a last note at tick 5760 opens bar 4. At 500000 microseconds a quarter, 4 bars
  // last 8 s.
  const double bars = std::floor(lastTick / (quartersPerBar * ticksPerQuarter)) + 1;
  return bars * quartersPerBar * microsecondsPerQuarter / 1e6;
}

}  // namespace

Performance Perform(const std::string& abc, const Source& source, int channels) {
  const Studio studio;
  const Path score = studio.File("tune.abc"), midi = studio.File("tune.mid"), wave = studio.File("tune.wav");
  WriteIfChanged(score, abc);
  CheckRemarks(studio.Run({"abc2midi", score, "-o", midi}), source);
  // The empty command file keeps the user's own settings out.
  studio.Run({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(kRate), "-O", "float", "-C", "0", "-o",
              "synth.reverb.room-size=0.45", "-o", "synth.reverb.level=0.7", "-F", wave, kInstrumentBank, midi});
  return {studio.Read(wave, channels, {"highpass", "45"}),
          FramesOf(SecondsToLastBarLine(studio.Run({"mftext", midi}), source))};
}

}  // namespace dalomi::baker::sound
