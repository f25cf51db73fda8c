#pragma once

#include <SDL.h>

#include <future>

namespace dalomi {

// Runs `work` on a thread of its own. SDL frees what it keeps for a thread only if it made the thread itself.
template <class Work>
auto InBackground(Work work) {
  return std::async(std::launch::async, [work = std::move(work)] {
    struct Cleanup {
      ~Cleanup() { SDL_TLSCleanup(); }
    } cleanup;
    return work();
  });
}

}  // namespace dalomi
