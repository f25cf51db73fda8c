#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dalomi::baker {

// A colour with straight alpha; every channel runs from 0 to 1.
struct Colour {
  double r = 0, g = 0, b = 0, a = 1;

  // Reads #rgb, #rgba, #rrggbb, #rrggbbaa, white and black.
  static std::optional<Colour> Parse(std::string_view text);
  std::string ToText() const;

  // Keeps this colour's alpha.
  Colour MixedWith(const Colour& other, double amount) const;
  // Darkens as a painter would: richer and warmer on the way, never towards grey.
  Colour Darker(double amount) const;
  // The colour of the side that is turned from the light.
  Colour Shade() const;
};

inline constexpr Colour kWhite{1, 1, 1};

}  // namespace dalomi::baker
