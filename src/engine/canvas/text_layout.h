#pragma once

#include <string>
#include <vector>

#include "engine/graphics/pixels.h"

namespace dalomi {

// Text broken into lines. It wraps at spaces, and within a word only if the word alone is too long.
// <color=#rrggbb>...</color> colours a stretch; red, green, blue, yellow, orange, black and white may stand for the
// digits.
class TextLayout {
 public:
  enum class Align { Left, Centre, Right };

  TextLayout(std::string_view text, int font_size, float wrap_width);

  // In design units.
  Vec2 Size() const;
  // Sharper than design size; stretch it over Size().
  Pixels Render(Color color, Align align) const;

 private:
  struct Letter {
    std::string bytes;
    std::optional<Color> color;
  };
  using Line = std::vector<Letter>;

  static Line ParseLetters(std::string_view text);
  int Width(std::span<const Letter> letters) const;
  void Wrap(std::span<const Letter> paragraph, int limit);
  int LineHeight() const;

  int _fontPixels;
  std::vector<Line> _lines;
  int _width = 0;
};

}  // namespace dalomi
