// Times a program from its start to its first presented frame, beside a bare SDL window that only clears itself, and
// prints one JSON object. With --idle it also measures how much of a core the program takes when left alone.
//   first_frame [--runs N] [--idle SECONDS] -- PROGRAM [ARGUMENT...]

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr std::string_view kBare = "--bare";

// Once the renderer exists this loops forever. Under measurement the process still ends, because
// the preloaded probe calls _exit within the first SDL_RenderPresent.
int BareWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // A missing window gives a null renderer, so the one test below covers both failures.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return EXIT_FAILURE;
  for (;;) {
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
}

// For example, 2 s and 500,000,000 ns become 2000 + 500 = 2500 ms.
double Milliseconds(const timespec& time) { return time.tv_sec * 1e3 + time.tv_nsec / 1e6; }

timespec Now() {
  timespec now{};
  // The probe reads this same clock in the child. Monotonic time is shared by the processes of one
  // machine, so the two readings can be subtracted.
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now;
}

// Copies both lists because posix_spawnp takes pointers to writable characters. The command must
// not be empty, and the caller has to reap the child that is returned. Extra entries stand before
// the inherited ones, so a lookup that stops at the first match finds them first.
pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::string>& extra_environment) {
  std::vector<std::string> environment(extra_environment);
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  std::vector<char*> env_pointers;
  // Pointers are taken only when the list is complete. A later emplace_back could move the strings
  // and leave them dangling.
  for (std::string& entry : environment) env_pointers.push_back(entry.data());
  env_pointers.push_back(nullptr);
  std::vector<std::string> arguments(command);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), env_pointers.data()) != 0)
    throw std::runtime_error("cannot start " + command[0]);
  return child;
}

// From the moment before the program is started to the end of its first frame.
double TimeToFirstFrame(const std::vector<std::string>& command, const std::filesystem::path& probe) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const timespec start = Now();
  // LD_PRELOAD puts the probe's SDL_RenderPresent ahead of SDL's own. A descriptor from pipe()
  // stays open across the exec, so its number means the same in the child.
  const pid_t child = Spawn(command, {"LD_PRELOAD=" + probe.string(), "FIRST_FRAME_FD=" + std::to_string(ends[1])});
  // The parent must give up its write end before it reads. Otherwise a child that ends without a
  // frame would never cause an end of file, and the read would block forever.
  close(ends[1]);
  timespec presented{};
  const bool has_presented = read(ends[0], &presented, sizeof presented) == sizeof presented;
  close(ends[0]);
  int status = 0;
  // The child is reaped before the throw below, so a failed run leaves no zombie behind.
  waitpid(child, &status, 0);
  if (!has_presented) throw std::runtime_error(command[0] + " ended before it showed a frame");
  return Milliseconds(presented) - Milliseconds(start);
}

// The share of one core that the program used over `seconds`, once it had settled.
double IdleCoreShare(const std::vector<std::string>& command, int seconds) {
  const auto cpu_seconds = [](pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    // Skips the process id and the command name, which may contain spaces, so that the next field
    // read is number 3. Fields 14 and 15 are user and system time in clock ticks: 150 + 50 ticks
    // at 100 per second make 2 s.
    std::getline(stat, field, ')');
    double ticks = 0;
    for (int i = 3; i <= 15 && stat >> field; ++i) {
      if (i >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  };
  // Started without the probe, which would end the program at its first frame.
  const pid_t child = Spawn(command, {});
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const double before = cpu_seconds(child);
  const timespec start = Now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double used = cpu_seconds(child) - before;
  // The span is measured because a sleep can last longer than asked. 0.2 s of processor time over
  // 10 s gives 0.02.
  const double elapsed = (Milliseconds(Now()) - Milliseconds(start)) / 1e3;
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  return used / elapsed;
}

// Sorts its own copy. With an even count it takes the upper of the middle two, index 2 of 4. The
// list must not be empty, which the check on runs in main ensures.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) try {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // Tested before the options are parsed, since the loop below would reject this word as unknown.
  if (!arguments.empty() && arguments[0] == kBare) return BareWindow();
  int runs = 5;
  int idle_seconds = 0;
  const auto split = std::ranges::find(arguments, "--");
  for (auto at = arguments.begin(); at != split; ++at) {
    // An option with no value before the separator fails this test and ends in the throw below.
    if (*at == "--runs" && at + 1 != split)
      runs = std::stoi(*++at);
    else if (*at == "--idle" && at + 1 != split)
      idle_seconds = std::stoi(*++at);
    else
      throw std::runtime_error("unknown option " + *at);
  }
  // Without a separator both ends of the range are the end of the list, so the program is empty
  // and the usage error follows.
  const std::vector<std::string> program(split == arguments.end() ? split : split + 1, arguments.end());
  if (program.empty() || runs < 1)
    throw std::runtime_error("usage: first_frame [--runs N] [--idle SECONDS] -- PROGRAM");

  // The link gives the real path of this executable whatever the working directory. It serves both
  // to start the bare window and to find the probe beside it.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::filesystem::path probe = self.parent_path() / "libfirst_frame_probe.so";
  std::vector<double> bare;
  std::vector<double> game;
  // The two kinds of run alternate, so a slow change in the machine's load falls on both.
  for (int run = 0; run < runs; ++run) {
    bare.push_back(TimeToFirstFrame({self.string(), std::string(kBare)}, probe));
    game.push_back(TimeToFirstFrame(program, probe));
  }
  std::printf(R"({"bare_first_frame_ms": %.1f, "first_frame_ms": %.1f, "ratio": %.2f)", Median(bare), Median(game),
              Median(game) / Median(bare));
  // The object is still open here, so this field can be added before the closing brace.
  if (idle_seconds > 0) std::printf(R"(, "idle_core_share": %.3f)", IdleCoreShare(program, idle_seconds));
  std::printf("}\n");
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "first_frame: %s\n", error.what());
  return EXIT_FAILURE;
}
