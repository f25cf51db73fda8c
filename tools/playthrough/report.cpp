/*
 * Looks up and prints what a run of a dish recorded, and tells missing content that is expected
 * from the rest by the patterns in the "blanks" content.
 */
#include "playthrough/report.h"

#include <fnmatch.h>

#include <nlohmann/json.hpp>

#include "engine/base/content.h"

namespace dalomi {

const StageReport& DishReport::Stage(int stage) const {
  // For a stage that is not there, find gives the end, the index equals the size, and at() throws.
  return stages.at(std::ranges::find(stages, stage, &StageReport::stage) - stages.begin());
}

std::string DishReport::Json() const {
  // The ordered type keeps the keys as written here instead of sorting them.
  nlohmann::ordered_json line = {{"dish", dish},
                                 {"lang", lang},
                                 {"finished", finished},
                                 {"frames", frames},
                                 {"errors", errors},
                                 {"missing", missing},
                                 {"stages", nlohmann::json::array()}};
  for (const StageReport& stage : stages) {
    line["stages"].push_back({{"stage", stage.stage},
                              {"class", stage.stageClass},
                              {"end_games", stage.endGames},
                              {"cards", stage.cards},
                              {"narration", stage.narration},
                              {"overlapped", stage.overlapped}});
  }
  return line.dump();
}

bool IsDeliberateBlank(const std::string& missing) {
  return std::ranges::any_of(Content::Require("blanks").Items(), [&](const Data& blank) {
    // The listed name is the pattern and `missing` the text, so an entry ending in * covers each
    // name that begins the same way.
    return fnmatch(blank["name"].As<std::string>().c_str(), missing.c_str(), 0) == 0;
  });
}

}  // namespace dalomi
