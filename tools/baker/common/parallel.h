#pragma once

#include <cstddef>
#include <functional>

namespace dalomi::baker {

// $JOBS if it is set, else the number of processors.
int DefaultJobs();

// Calls `work` with every index below `count` on up to `jobs` threads, and then throws the first thing it threw.
void ParallelFor(size_t count, int jobs, const std::function<void(size_t)>& work);

}  // namespace dalomi::baker
