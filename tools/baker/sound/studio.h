#pragma once

#include <string>
#include <vector>

#include "baker/common/files.h"
#include "baker/sound/samples.h"

namespace dalomi::baker::sound {

// Runs the sound programs, and owns a temporary folder for the files that pass between them. No shell is involved, and
// content reaches a program only inside a file. A studio belongs to one thread.
class Studio {
 public:
  Studio();
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  Path File(const std::string& name) const { return _folder / name; }

  // Runs a program in the folder. Returns what it printed, and throws if it fails.
  std::string Run(std::vector<std::string> command) const;

  // `effects` are arguments for sox.
  Samples Read(const Path& file, int channels = 1, const std::vector<std::string>& effects = {}) const;
  Samples Process(const Samples& mono, const std::vector<std::string>& effects) const;
  void WriteOgg(const Path& file, const Samples& samples, int channels, int quality) const;

 private:
  std::vector<std::string> Feed(const Samples& samples, int channels) const;
  Samples Collect(std::vector<std::string> command, int channels, const std::vector<std::string>& effects) const;

  Path _folder;
};

// The exact length of an Ogg Vorbis file at `kRate`.
double OggSeconds(const Path& file);

}  // namespace dalomi::baker::sound
