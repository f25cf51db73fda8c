#include "engine/platform/game_loop.h"

#include <thread>

#include "engine/audio/mixer.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace dalomi {

int StepPacer::StepsDue(Clock::time_point now) {
  constexpr auto kStep = std::chrono::nanoseconds(1s) / kStepsPerSecond;
  constexpr int kMostSteps = 4;
  int steps = 0;
  for (; _nextStep <= now && steps < kMostSteps; _nextStep += kStep) ++steps;
  if (_nextStep <= now) _nextStep = now + kStep;
  return steps;
}

void RunGameLoop(World& world, Window& window) {
  // The empty world, in its background colour, is shown before the first scene is built and the sound device opened,
  // so the window is not left blank while they load.
  window.Present(world);
  Mixer mixer;
  StepPacer pacer(StepPacer::Clock::now());
  while (!world.HasQuit()) {
    std::this_thread::sleep_until(pacer.NextStep());
    window.PumpEvents(world);
    for (int steps = pacer.StepsDue(StepPacer::Clock::now()); steps > 0; --steps) world.Step();
    mixer.Follow(world.Root());
    window.Present(world);
  }
}

}  // namespace dalomi
