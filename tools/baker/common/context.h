#pragma once

#include <functional>
#include <string>
#include <vector>

#include "baker/common/cache.h"
#include "baker/common/errors.h"
#include "baker/common/files.h"

namespace dalomi::baker {

// What every step of one bake shares: where it reads and writes, and the faults found so far.
struct BakeContext {
  Path data;
  Path out;
  Cache cache;
  int jobs = 1;
  ErrorList errors;

  // Calls `work` with every index below `count`, in parallel. What it throws goes to `errors`.
  void ForEach(size_t count, const std::function<void(size_t)>& work);

  // Runs `bake`, unless it last ran without fault and neither the baker nor any of `inputs` (below `data`) and
  // `outputs` (below `out`) has changed since. Both are files or folders. What it throws goes to `errors`.
  void Step(const std::string& name, const std::vector<Path>& inputs, const std::vector<Path>& outputs,
            const std::function<void()>& bake);
};

}  // namespace dalomi::baker
