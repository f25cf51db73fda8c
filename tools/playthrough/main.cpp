/*
 * Reads the command line, plays one dish or all of them, and prints a report for each. Play makes
 * at most one offscreen window, only when a screenshot folder is given, and lends it to each
 * PlayDish call. PlayDish hooks the screenshots to the run's steps before starting it. The exit
 * code is success only if each dish played came out clean.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "playthrough/dish_run.h"
#include "playthrough/shots.h"

namespace dalomi {
namespace {

struct Options {
  RunOptions run;
  std::filesystem::path shots;
  std::pair<int, int> size{1280, 720};
};

bool PlayDish(const Options& options, const std::string& dish, Window* window) {
  RunOptions run_options = options.run;
  run_options.dish = dish;
  DishRun run(run_options);
  std::optional<Shots> shots;
  if (window) {
    shots.emplace(*window, options.shots, dish);
    // Has to be set before PlayThrough, which does the stepping. It borrows the locals of this
    // function, so it must not be called after they are gone.
    run.onStep = [&] {
      const int stage = run.CurrentStage();
      // From 3 to 5 keeps stages 3, 4 and 5. From 1 has no lower bound, so stage 0 is pictured as
      // well.
      const bool is_asked_for = (stage >= run_options.from || run_options.from == 1) && stage <= run_options.to;
      if (is_asked_for) shots->Watch(run.GetWorld(), stage, run.StepName());
    };
  }
  const DishReport& report = run.PlayThrough();
  if (shots) shots->Finish();
  std::puts(report.Json().c_str());
  // Sends the line out as soon as its dish is done, even when the output is a pipe and would
  // otherwise be buffered.
  std::fflush(stdout);
  return report.IsClean();
}

bool Play(const Options& options) {
  if (!Content::IsBaked()) throw std::runtime_error("there is no baked content in " + Content::Folder().string());
  std::optional<Window> window;
  if (!options.shots.empty())
    window.emplace(Window::Options{.size = Vec2(options.size.first, options.size.second), .isOffscreen = true});
  if (options.run.dish != "all") return PlayDish(options, options.run.dish, window ? &*window : nullptr);
  bool is_clean = true;
  // The call stands to the left of && so that a dish is still played after an earlier one was not
  // clean.
  for (const DishPlan& plan : AllDishPlans())
    is_clean = PlayDish(options, plan.name, window ? &*window : nullptr) && is_clean;
  return is_clean;
}

}  // namespace
}  // namespace dalomi

// The try covers the whole body, so an exception from parsing or playing becomes a message on
// stderr and a failing exit code.
int main(int argc, char** argv) try {
  using namespace dalomi;
  Options options;
  std::string style = "careful";
  CLI::App app("Plays dishes of the real game without a window, and prints one line of JSON for each");
  app.add_option("--dish", options.run.dish, "A dish, or all")->required();
  app.add_option("--lang", options.run.lang)->check(CLI::IsMember({"en", "ko"}))->capture_default_str();
  app.add_option("--seed", options.run.seed)->capture_default_str();
  app.add_option("--style", style)->check(CLI::IsMember({"careful", "toddler"}))->capture_default_str();
  app.add_option("--from", options.run.from, "The first stage to play");
  app.add_option("--to", options.run.to, "The last stage to play");
  app.add_option("--shots", options.shots, "A folder for screenshots and contact sheets");
  app.add_option("--size", options.size, "The screenshots' width and height, as 1280x720")->delimiter('x');
  app.add_flag_callback(
      "--verbose", [] { Log::PrintFrom(Log::Level::Debug); }, "Print the debug log");
  try {
    // A request for help is thrown as CLI::Success and leaves through app.exit. Other parse errors
    // are not of that type and go on to the outer handler.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  }
  options.run.style = style == "toddler" ? Style::Toddler : Style::Careful;
  return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "playthrough: %s\n", error.what());
  return EXIT_FAILURE;
}
