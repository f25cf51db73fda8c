#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace dalomi {

using Seconds = std::chrono::duration<float>;
using namespace std::chrono_literals;

inline constexpr int kStepsPerSecond = 60;

// Waits are whole steps, rounded up so that nothing is early. The margin absorbs float error: 0.15 s is 9 steps.
inline int ToSteps(Seconds time) {
  const double steps = std::ceil(static_cast<double>(time.count()) * kStepsPerSecond - 0.001);
  return steps > 0 ? static_cast<int>(steps) : 0;
}

// The game's clock. It knows nothing of real time: it moves by one step whenever the world does.
namespace Time {

// Seconds of game time in this step, or in this physics step while one runs.
float Delta();
// Steps since the world began, whatever the time scale.
std::int64_t Frame();
float Scale();
void SetScale(float scale);

}  // namespace Time

}  // namespace dalomi
