#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace dalomi {

// Korean or English text, wrapped to its rectangle's width and centred in its height. See TextLayout for colour tags.
class Text : public Graphic {
 public:
  Text() { SetColor({0.357F, 0.204F, 0.141F, 1}); }

  // Reads `text`, `font_size` and `align` (left, centre or right).
  void Configure(const Data& properties) override;
  void Draw(DrawList& list, const Affine& to_world) override;

  // Of the text on as few lines as it allows, and of the text wrapped to the rectangle.
  float PreferredWidth() const;
  float PreferredHeight() const;

  std::string text;
  int fontSize = 30;
  TextLayout::Align align = TextLayout::Align::Centre;

 private:
  struct Look {
    std::string text;
    int fontSize = 0;
    float width = 0;
    Color color;
    TextLayout::Align align{};
    bool operator==(const Look&) const = default;
  };

  Look _rendered;
  TextureRef _picture;
  Vec2 _pictureSize{0, 0};
};

}  // namespace dalomi
