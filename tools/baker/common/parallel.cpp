/*
 * Spreads numbered work over threads that draw the next index from a shared counter, so a slow
 * item holds up only its own thread. A throw ends that item alone; the rest still run.
 */
#include "baker/common/parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace dalomi::baker {

int DefaultJobs() {
  const char* jobs = std::getenv("JOBS");
  // A value of $JOBS that is no number, or an unknown processor count, gives 0 and is raised to 1.
  return std::max(1, jobs && *jobs ? std::atoi(jobs) : static_cast<int>(std::thread::hardware_concurrency()));
}

void ParallelFor(size_t count, int jobs, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::exception_ptr failure;
  const auto drain = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        const std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  {
    // The calling thread works too, so 4 jobs start 3 threads. They are joined at the end of this
    // block, before `failure` is read.
    std::vector<std::jthread> threads;
    for (size_t i = 1; i < std::min<size_t>(jobs, count); ++i) threads.emplace_back(drain);
    drain();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace dalomi::baker
