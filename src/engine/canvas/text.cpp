/*
 * Lays out and renders text into a texture, and keeps that texture until something that shapes the
 * picture changes. Draw then only places it within the rectangle.
 */
#include "engine/canvas/text.h"

namespace dalomi {

void Text::Configure(const Data& properties) {
  using Align = TextLayout::Align;
  Graphic::Configure(properties);
  properties.Read("text", text);
  properties.Read("font_size", fontSize);
  properties.Read("align", align, {{"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}});
}

float Text::PreferredWidth() const {
  constexpr float kUnlimited = 1e6F;
  // Leaves room for rounding: 151 pixels are 100.67 units, which become 102 and so allow 153
  // pixels.
  return std::ceil(TextLayout(text, fontSize, kUnlimited).Size().x) + 1;
}

float Text::PreferredHeight() const { return TextLayout(text, fontSize, size.x).Size().y; }

void Text::Draw(DrawList& list, const Affine& to_world) {
  if (text.empty()) return;
  // Alpha is left out of the look and applied when drawing, so a fade needs no new rendering.
  if (Look look{text, fontSize, size.x, GetColor().WithAlpha(1), align}; look != _rendered) {
    const TextLayout layout(text, fontSize, size.x);
    _picture = std::make_shared<Texture>(layout.Render(look.color, align));
    _pictureSize = layout.Size();
    _rendered = std::move(look);
  }
  // Spare width of 40 with an align value of 1 puts 20 on the left.
  const Vec2 corner = LocalBounds().min + (size - _pictureSize) * Vec2{static_cast<float>(align) / 2, 0.5F};
  list.AddTexture(_picture, {corner, corner + _pictureSize}, to_world,
                  {kWhite.WithAlpha(Alpha()), StyleIn(list).order});
}

}  // namespace dalomi
