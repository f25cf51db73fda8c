#pragma once

#include <cstdint>

// The game's one random generator. The same seed gives the same draws on every machine.
namespace dalomi::Random {

void Seed(std::uint32_t seed);
// From `low` up to but not including `high`; `low` if the range is empty.
int Int(int low, int high);
// Between the two bounds, in either order.
float Real(float a, float b);

}  // namespace dalomi::Random
