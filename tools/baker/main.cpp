/*
 * Reads the command line, then either draws a preview sheet or bakes everything. Both paths share
 * one context, and its collected messages are printed at the end and decide the exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "baker/art/preview.h"
#include "baker/bake.h"
#include "baker/common/parallel.h"

int main(int argc, char** argv) {
  using namespace dalomi::baker;
  // Defaults follow the place of the program and not the current folder: /p/build/baker reads
  // /p/data and writes /p/build/content.
  const Path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::string data = build.parent_path() / "data";
  std::string out = build / "content";
  std::string cache = build / "bake-cache";
  int jobs = DefaultJobs();

  CLI::App app("Bakes the text in data/ into the content that the game loads.");
  app.add_option("--data", data, "The folder of sources")->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "The folder to bake into");
  app.add_option("--cache", cache, "The folder of results kept between runs")->envname("BAKE_CACHE");
  app.add_option("-j,--jobs", jobs, "How many threads to use (also $JOBS)")->check(CLI::PositiveNumber);

  PreviewOptions options;
  // Falling through lets the options of the main command, such as --data, also stand after
  // `preview`.
  CLI::App* preview = app.add_subcommand("preview", "Draws a labelled sheet of one art file")->fallthrough();
  preview->add_option("file", options.file, "An SVG source")->required()->check(CLI::ExistingFile);
  preview->add_option("names", options.names, "Sprites or symbols, with * and ?; for a film, times");
  preview->add_option("-o,--output", options.output, "The PNG to write");
  preview->add_option("--cell", options.cell, "The longest side of a picture, in pixels");
  preview->add_option("--background", options.background, "A colour, as #rrggbb");
  // Returns from main on a bad option or --help. The context has to be made after this, since
  // parsing fills the variables it takes.
  CLI11_PARSE(app, argc, argv);

  BakeContext context{data, out, Cache(cache), jobs};
  context.errors.Guard([&] { *preview ? Preview(options, context) : BakeEverything(context); });
  for (const std::string& message : context.errors.Messages()) fmt::print(stderr, "{}\n", message);
  return context.errors.Count() == 0 ? 0 : 1;
}
