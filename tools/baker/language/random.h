#pragma once

#include <cstdint>
#include <string_view>

namespace dalomi::baker {

// Seeded numbers that are the same on every machine and with every standard library.
class Random {
 public:
  explicit Random(std::string_view seed) {
    for (const char letter : seed) _state = Next() ^ static_cast<unsigned char>(letter);
  }

  double Between(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53; }

 private:
  // SplitMix64.
  uint64_t Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

  uint64_t _state = 0;
};

}  // namespace dalomi::baker
