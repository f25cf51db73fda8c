#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace dalomi {

// What happened while one stage was current.
struct StageReport {
  int stage = 0;
  std::string stageClass;
  int endGames = 0;
  std::vector<int> cards;
  std::vector<std::string> narration;
  // Lines that were still being spoken when a later line began, with how long each had to go: "earlier > later 1.2 s".
  std::vector<std::string> overlapped;
};

struct DishReport {
  bool IsClean() const { return finished && errors.empty() && missing.empty(); }
  // Throws if the run never reached that stage.
  const StageReport& Stage(int stage) const;
  // On one line.
  std::string Json() const;

  std::string dish;
  std::string lang;
  bool finished = false;
  std::int64_t frames = 0;
  std::vector<std::string> errors;
  std::set<std::string> missing;
  std::vector<StageReport> stages;
};

// Whether data/blanks.yaml names this "<kind> <name>" as missing on purpose.
bool IsDeliberateBlank(const std::string& missing);

}  // namespace dalomi
