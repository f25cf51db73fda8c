/*
 * Runs bake steps so that a fault is recorded instead of ending the bake, and skips steps that are
 * up to date. A step without faults leaves a stamp with the fingerprints of the baker, its inputs
 * and its outputs, which the next run compares with fresh ones.
 */
#include "baker/common/context.h"

#include <fmt/core.h>

#include <chrono>

#include "baker/common/parallel.h"

namespace dalomi::baker {
namespace {

namespace fs = std::filesystem;

std::string Fingerprint(const Path& root, const std::vector<Path>& places) {
  std::string listing;
  for (const Path& place : places) {
    const Path path = root / place;
    for (const Path& file : fs::is_regular_file(path) ? std::vector{path} : ListFiles(path)) {
      // Path, size and time stand for the contents, so no file is read.
      listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                             fs::last_write_time(file).time_since_epoch().count());
    }
  }
  return Digest(listing);
}

}  // namespace

void BakeContext::ForEach(size_t count, const std::function<void(size_t)>& work) {
  ParallelFor(count, jobs, [&](size_t index) { errors.Guard([&] { work(index); }); });
}

void BakeContext::Step(const std::string& name, const std::vector<Path>& inputs, const std::vector<Path>& outputs,
                       const std::function<void()>& bake) {
  const Path stamp = out / ".stamps" / name;
  // The running program counts as an input, so a rebuilt baker repeats each step.
  const std::string sources = Fingerprint("/proc/self", {"exe"}) + Fingerprint(data, inputs);
  if (fs::exists(stamp) && ReadFile(stamp) == sources + Fingerprint(out, outputs)) return;

  // Removed first, so that a bake that is cut short runs again.
  fs::remove(stamp);
  const auto start = std::chrono::steady_clock::now();
  // Faults inside `ForEach` are recorded without a throw, so only the count shows them.
  const size_t faultsBefore = errors.Count();
  errors.Guard(bake);
  if (errors.Count() != faultsBefore) return;
  WriteIfChanged(stamp, sources + Fingerprint(out, outputs));
  fmt::print("Baked {} in {:.1f} s\n", name,
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  std::fflush(stdout);
}

}  // namespace dalomi::baker
