/*
 * Converts colours between hex text and channels, and derives mixed, darker and shaded colours.
 * The derived ones are new values with the alpha of the colour they are made from.
 */
#include "baker/language/colour.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dalomi::baker {

std::optional<Colour> Colour::Parse(std::string_view text) {
  if (text == "white") return kWhite;
  if (text == "black") return Colour{};
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits;
  // With the #, up to five characters are the short form, whose digits are doubled: #f80 becomes
  // ff8800 and then gets ff as alpha.
  for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  unsigned bits = 0;
  const char* end = digits.data() + digits.size();
  // The reading stops at the first character that is not a hex digit, so it must have come to the
  // end.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  const auto channel = [bits](int shift) { return (bits >> shift & 255) / 255.0; };
  return Colour{channel(24), channel(16), channel(8), channel(0)};
}

std::string Colour::ToText() const {
  const auto digits = [](double channel) {
    return fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 1.0) * 255));
  };
  return "#" + digits(r) + digits(g) + digits(b) + (a < 1 ? digits(a) : "");
}

Colour Colour::MixedWith(const Colour& other, double amount) const {
  return {std::lerp(r, other.r, amount), std::lerp(g, other.g, amount), std::lerp(b, other.b, amount), a};
}

Colour Colour::Darker(double amount) const {
  const double kept = std::clamp(1 - amount, 0.0, 1.0);
  // The floor of 0.01 avoids a division by zero for black.
  const double brightest = std::max({r, g, b, 0.01});
  // The power pushes weaker channels down further. With an amount of 0.5, channels of 0.8 and 0.4
  // become 0.4 and about 0.14.
  const auto deepen = [&](double channel) { return kept * brightest * std::pow(channel / brightest, 1 + amount); };
  return {deepen(r), deepen(g), deepen(b), a};
}

Colour Colour::Shade() const {
  constexpr Colour kWarmLight{1, 0.955, 0.925};
  const double brightest = std::max({r, g, b});
  const double chroma = brightest - std::min({r, g, b});
  // Pale colours take less, or they would look dirty; cool ones are not warmed, or they would turn grey.
  const Colour dark = Darker(0.045 + std::min(chroma, 0.4) * 0.1 + (1 - brightest) * 0.22);
  // The stronger the chroma, the further the warm light moves towards orange; a grey gets it
  // unchanged.
  const Colour light = b > r + 0.02 ? Colour{0.91, 0.955, 0.985} : kWarmLight.MixedWith({1, 0.88, 0.8}, chroma);
  return {dark.r * light.r, dark.g * light.g, dark.b * light.b, a};
}

}  // namespace dalomi::baker
