// Plays the thirty dishes twice, really drawing in stretches that cover every stage and every stage change, and prints
// one JSON object. Given names of dishes, it plays only those. --worst also lists the slowest frames.

#include <sys/resource.h>

#include <cstdio>
#include <numeric>
#include <thread>

#include "engine/platform/window.h"
#include "playthrough/dish_run.h"

namespace dalomi {
namespace {

using Clock = std::chrono::steady_clock;

// How many steps `AfterStep` expects between the end of a stage and the start of the next.
constexpr int kStepsToNextStage = 4 * kStepsPerSecond;
constexpr int kDrawnBeforeChange = 4;
constexpr int kDrawnAfterChange = 12;
constexpr float kFrameGoalMs = 8;
// Away from the changes, this many steps are drawn at the start of each `kStretchPeriod`.
constexpr int kStretchLength = 6;
constexpr int kStretchPeriod = 4 * kStepsPerSecond;

float MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

float PeakRssMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in KiB. It is the highest value so far and does not fall when memory is
  // freed.
  return static_cast<float>(usage.ru_maxrss) / 1024;
}

// Counts times by the hundredth of a millisecond, so that it takes no more memory as the run goes on.
class Times {
 public:
  void Add(float milliseconds) {
    // 8.237 ms falls into slot 823. The last slot takes whatever is 200 ms or longer, while `_max`
    // keeps the exact time.
    ++_counts[std::min(static_cast<std::size_t>(milliseconds * kSlotsPerMillisecond), _counts.size() - 1)];
    _max = std::max(_max, milliseconds);
  }
  float Max() const { return _max; }
  float Percentile(double share) const {
    // Walks up the slots until the share is used up and gives that slot's upper edge. Of 1000
    // times, share 0.99 looks for the 990th; if that lies in slot 823, the answer is 8.24 ms.
    double left = share * std::accumulate(_counts.begin(), _counts.end(), 0.0);
    const auto slot = std::ranges::find_if(_counts, [&](int count) { return (left -= count) <= 0; });
    return static_cast<float>(slot - _counts.begin() + 1) / kSlotsPerMillisecond;
  }

 private:
  static constexpr float kSlotsPerMillisecond = 100;
  std::vector<int> _counts = std::vector<int>(20000);
  float _max = 0;
};

class Benchmark {
 public:
  // Erasing the option also tells whether it was there, and leaves only the names of dishes for
  // the choice below.
  explicit Benchmark(std::vector<std::string> arguments) : _listsWorst(std::erase(arguments, "--worst") > 0) {
    std::ranges::copy_if(AllDishPlans(), std::back_inserter(_dishes), [&](const DishPlan& plan) {
      return arguments.empty() || std::ranges::count(arguments, plan.name) > 0;
    });
    if (_dishes.empty()) throw std::runtime_error("usage: benchmark [--worst] [DISH...]");
  }

  void Run() {
    const float times_real_time = PlayUndrawn();
    for (const DishPlan& plan : _dishes) PlayDrawn(plan);
    // The second drawn round repeats the first, so a higher peak after it means that memory grows
    // with repetition: from 400 to 410 MiB is 2.5 percent.
    const float first_peak = PeakRssMib();
    for (const DishPlan& plan : _dishes) PlayDrawn(plan);
    fmt::print(
        R"({{"step_p99_ms": {:.2f}, "frame_p99_ms": {:.2f}, "frame_max_ms": {:.1f}, "dish_load_max_ms": {:.1f}, )"
        R"("peak_rss_mib": {:.1f}, "rss_growth_percent": {:.1f}, "times_real_time": {:.0f}}})"
        "\n",
        _steps.Percentile(0.99), _frames.Percentile(0.99), _frames.Max(), _loads.Max(), PeakRssMib(),
        (PeakRssMib() / first_peak - 1) * 100, times_real_time);
  }

 private:
  static std::int64_t Finish(DishRun& run) {
    const DishReport& report = run.PlayThrough();
    // A dish that does not play cleanly ends the benchmark, so no figures are printed from a
    // faulty run.
    if (!report.IsClean()) throw std::runtime_error(report.Json());
    return report.frames;
  }

  float PlayUndrawn() const {
    const auto start = Clock::now();
    std::int64_t frames = 0;
    for (const DishPlan& plan : _dishes) {
      DishRun run({.dish = plan.name});
      frames += Finish(run);
    }
    // Seconds played divided by seconds taken: 600 s of play in 3 s is 200.
    return static_cast<float>(frames) / kStepsPerSecond / (MillisecondsSince(start) / 1000);
  }

  void Draw(World& world) {
    _window.Present(world);
    _window.Finish();
  }

  void PlayDrawn(const DishPlan& plan) {
    const auto asked = Clock::now();
    DishRun run({.dish = plan.name});
    // The first frame is the first in which the opening picture shows through its cover.
    for (Obj cover; !cover || cover->Alpha() == 1; cover = FindObject("blind")) {
      run.Child().Step();
      Draw(run.GetWorld());
    }
    // Covers making the run as well as the steps and drawing up to that first frame.
    _loads.Add(MillisecondsSince(asked));

    // The counters and hooks are set only now, so the steps taken while loading are not among the
    // measured ones. The hooks must be in place before `Finish` plays the rest.
    _stage = _stepsInStage = _stepsSinceEnd = 0;
    run.Child().beforeStep = [this] { _stepStart = Clock::now(); };
    run.onStep = [&] {
      // Steps that end in a scene other than the dish are left out.
      if (run.GetWorld().SceneName() == plan.name) AfterStep(run);
    };
    Finish(run);
  }

  void AfterStep(DishRun& run) {
    // Taken first, so that the step's time holds none of the drawing below.
    _steps.Add(MillisecondsSince(_stepStart));
    // `exchange` stores the new stage and returns the old one; if they differ, the count starts
    // again at 0.
    _stepsInStage = std::exchange(_stage, run.CurrentStage()) == run.CurrentStage() ? _stepsInStage + 1 : 0;
    _stepsSinceEnd = run.HasStageEnded() ? _stepsSinceEnd + 1 : 0;
    const bool is_glance_at_opening = _stage == 0 && _stepsInStage % kDrawnAfterChange == 0;
    // Draws the first step after a stage has ended, the last four of the wait that follows, and
    // the first twelve steps of a stage.
    const bool is_changing = _stepsSinceEnd == 1 || _stepsSinceEnd > kStepsToNextStage - kDrawnBeforeChange ||
                             _stepsInStage < kDrawnAfterChange;
    if (!is_changing && !is_glance_at_opening && !_window.IsLoading() &&
        _stepsInStage % kStretchPeriod >= kStretchLength)
      return;

    Draw(run.GetWorld());
    // Counts from the start of the step, so a frame's time is its step and its drawing together.
    const float time = MillisecondsSince(_stepStart);
    _frames.Add(time);
    if (_listsWorst && time > kFrameGoalMs) {
      fmt::print(stderr, "{:.1f} ms in {}, stage {}, step {}\n", time, run.Report().dish, _stage, _stepsInStage);
    }
    // Pages are decoded in real time, so while that goes on the frames come at only twice their real pace.
    if (_window.IsLoading()) std::this_thread::sleep_until(_stepStart + 500000us / kStepsPerSecond);
  }

  bool _listsWorst;
  std::vector<DishPlan> _dishes;
  // One window serves both drawn rounds, so what it holds on to counts towards the growth in
  // memory.
  Window _window{{.isOffscreen = true}};
  Times _steps;
  Times _frames;
  Times _loads;
  Clock::time_point _stepStart;
  int _stage = 0;
  int _stepsInStage = 0;
  // 0 while the stage is still going on, and 1 on the first step that finds it ended.
  int _stepsSinceEnd = 0;
};

}  // namespace
}  // namespace dalomi

// The try block spans the whole function, so it also catches what the constructor throws. Errors
// and slow frames go to standard error, which leaves only the JSON object on standard output.
int main(int argc, char** argv) try {
  dalomi::Benchmark({argv + 1, argv + argc}).Run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "benchmark: %s\n", error.what());
  return EXIT_FAILURE;
}
