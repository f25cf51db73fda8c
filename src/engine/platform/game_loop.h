#pragma once

#include <chrono>

namespace dalomi {

class Window;
class World;

// Turns real time into whole steps. A slow frame is made up for with a few extra steps; time beyond that is dropped,
// so the game does not race after a stall.
class StepPacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit StepPacer(Clock::time_point start) : _nextStep(start) {}
  int StepsDue(Clock::time_point now);
  Clock::time_point NextStep() const { return _nextStep; }

 private:
  Clock::time_point _nextStep;
};

// Plays the world in the window, with sound, until it quits.
void RunGameLoop(World& world, Window& window);

}  // namespace dalomi
