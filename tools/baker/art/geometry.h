#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dalomi::baker {

struct Point {
  double x = 0, y = 0;
};

// A rectangle in the space of art, where y runs down.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;

  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
};

// The part of an SVG transform that turns, scales and mirrors. Outline weight and the side of the shade follow from it.
struct Linear {
  double a = 1, b = 0, c = 0, d = 1;

  // This, followed inwards by the value of a `transform` attribute.
  Linear Then(std::string_view transform) const;
  double Scale() const;
  // The local direction, of length 1, that comes out as `direction` on the screen.
  Point LocalDirection(Point direction) const;
};

// Every number in `text`, read as SVG reads them: "1-2.5.5" holds three.
std::vector<double> ReadNumbers(std::string_view text);

// About the box of SVG path data: curves count by their middles.
Box RoughBounds(std::string_view path);

}  // namespace dalomi::baker
