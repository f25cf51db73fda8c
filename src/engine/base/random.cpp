#include "engine/base/random.h"

#include <random>

namespace dalomi::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so they are not used.
std::mt19937 generator;

}  // namespace

void Seed(std::uint32_t seed) { generator.seed(seed); }

int Int(int low, int high) {
  if (high <= low) return low;
  return low + static_cast<int>((generator() * static_cast<std::uint64_t>(high - low)) >> 32);
}

float Real(float a, float b) {
  constexpr float kLargestDraw = (1 << 24) - 1;
  return a + (b - a) * (static_cast<float>(generator() >> 8) / kLargestDraw);
}

}  // namespace dalomi::Random
