/*
 * Reads a kind, names and drawing options from the command line and writes one labelled PNG sheet.
 * The kind decides how the names are read: for an atlas or skeleton the first is the thing itself
 * and the rest choose its parts, while templates and scenes treat them all as patterns. Failures
 * while drawing arrive as exceptions, which end as a message on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "sheet/studio.h"

namespace {

using namespace dalomi;

struct Request {
  std::string kind;
  std::vector<std::string> names;
  std::string output = "sheet.png";
  std::string background = "#d5e6e2";
  Studio::Options options;
};

void WriteSheet(Request request) {
  // Parsed before the studio exists, so a bad colour fails before a window is made.
  const std::optional<Color> background = ParseColor(request.background);
  if (!background) throw std::runtime_error("'" + request.background + "' is no colour");
  request.options.background = *background;
  Studio studio(request.options);
  // Skipping the first name needs at least one to be there, which the required option in main
  // ensures.
  const Studio::Globs parts(request.names.begin() + 1, request.names.end());
  const Studio::Cells cells = request.kind == "atlas"      ? studio.Sprites(request.names[0], parts)
                              : request.kind == "skeleton" ? studio.Poses(request.names[0], parts)
                                                           : studio.Objects(request.kind + "s", request.names);
  if (cells.empty()) throw std::runtime_error("nothing baked has such a name");
  baker::WriteContactSheet(cells, {background->r, background->g, background->b}, request.output);
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CLI::App app("Draws a labelled sheet of baked content with the game's own renderer.");
  app.add_option("kind", request.kind)->required()->check(CLI::IsMember({"atlas", "template", "scene", "skeleton"}));
  app.add_option("names", request.names,
                 "An atlas and sprites, templates, scenes, or a skeleton and animations; with * and ?")
      ->required();
  app.add_option("-o,--output", request.output, "The PNG to write");
  app.add_option("--cell", request.options.cell, "The longest side of a picture, in pixels");
  app.add_option("--poses", request.options.posesPerAnimation, "Pictures of each animation")
      ->check(CLI::PositiveNumber);
  app.add_option("--background", request.background, "A colour, as #rrggbb");
  app.add_flag("--inactive", request.options.showsInactive, "Show inactive objects too");
  // Returns from main by itself after a parse error or a request for help.
  CLI11_PARSE(app, argc, argv);
  try {
    WriteSheet(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
