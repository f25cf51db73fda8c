#pragma once

#include "baker/common/context.h"

namespace dalomi::baker {

struct PreviewOptions {
  std::string file;
  std::vector<std::string> names;  // Globs; none stands for everything. For a film, times.
  std::string output = "preview.png";
  std::string background = "#d5e6e2";
  int cell = 0;  // The longest side of a picture in pixels; 0 suits it to their number.
};

// Draws a contact sheet of one art source: its sprites, its symbols if it has no sprites or they are named, or some
// frames of a film. Faults in other files count only if they keep something from being drawn.
void Preview(const PreviewOptions& options, BakeContext& context);

bool MatchesAny(const std::vector<std::string>& globs, const std::string& name);

}  // namespace dalomi::baker
