/*
 * Splits tagged text into coloured letters, wraps them into lines, and renders the lines with
 * SDL_ttf. The constructor does the parsing and wrapping, so Size and Render only read the
 * finished lines. Widths, the wrap limit and line heights are in font pixels inside; Size converts
 * back to design units.
 */
#include "engine/canvas/text_layout.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/base/content.h"
#include "engine/graphics/sdl_pixels.h"

namespace dalomi {
namespace {

constexpr float kDensity = 1.5F;
constexpr float kLineSpacing = 1.3F;

TTF_Font* FontOfSize(int pixels) {
  // Each size is opened once and then kept, because measuring asks for the font over and over.
  static std::map<int, std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>> fonts;
  if (const auto known = fonts.find(pixels); known != fonts.end()) return known->second.get();
  const auto file = Content::Folder() / "fonts/main.ttf";
  TTF_Font* font = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), pixels) : nullptr;
  if (!font) throw std::runtime_error("cannot open the font " + file.string());
  fonts.try_emplace(pixels, font, &TTF_CloseFont);
  return font;
}

std::optional<Color> TagColor(std::string_view name) {
  static const std::map<std::string_view, std::string_view> kNamed = {
      {"red", "#ff0000"},    {"green", "#008000"}, {"blue", "#0000ff"}, {"yellow", "#ffff00"},
      {"orange", "#ffa500"}, {"black", "#000000"}, {"white", "#ffffff"}};
  const auto named = kNamed.find(name);
  return ParseColor(named == kNamed.end() ? name : named->second);
}

std::string Joined(auto letters) {
  std::string text;
  for (const auto& letter : letters) text += letter.bytes;
  return text;
}

}  // namespace

TextLayout::Line TextLayout::ParseLetters(std::string_view text) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  Line letters;
  // The bottom entry stands for the default colour and is never popped, so a stray closing tag is
  // shown as text.
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    // A letter is a lead byte with its UTF-8 continuation bytes; a Hangul syllable has three bytes
    // that must not be split.
    std::size_t length = 1;
    // An opening tag without its '>' is also shown as text.
    if (const auto end = text.find('>'); text.starts_with(kOpen) && end != std::string_view::npos) {
      colors.push_back(TagColor(text.substr(kOpen.size(), end - kOpen.size())));
      length = end + 1;
    } else if (text.starts_with(kClose) && colors.size() > 1) {
      colors.pop_back();
      length = kClose.size();
    } else {
      while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
      letters.push_back({std::string(text.substr(0, length)), colors.back()});
    }
    text.remove_prefix(length);
  }
  return letters;
}

TextLayout::TextLayout(std::string_view text, int font_size, float wrap_width)
    : _fontPixels(static_cast<int>(static_cast<float>(font_size) * kDensity)) {
  const Line letters = ParseLetters(text);
  for (auto start = letters.begin();;) {
    // Each newline ends a paragraph, so empty text still gives one empty line, and a trailing
    // newline adds one.
    const auto end = std::ranges::find(start, letters.end(), "\n", &Letter::bytes);
    Wrap({start, end}, static_cast<int>(wrap_width * kDensity));
    if (end == letters.end()) break;
    start = end + 1;
  }
  for (const Line& line : _lines) _width = std::max(_width, Width(line));
}

int TextLayout::Width(std::span<const Letter> letters) const {
  int width = 0;
  TTF_SizeUTF8(FontOfSize(_fontPixels), Joined(letters).c_str(), &width, nullptr);
  return width;
}

void TextLayout::Wrap(std::span<const Letter> paragraph, int limit) {
  // Every round takes at least one letter, so this ends even if the limit is narrower than a
  // letter. As the whole paragraph is too wide, the search for what fits stops before its end.
  while (paragraph.size() > 1 && Width(paragraph) > limit) {
    std::size_t fitting = 1;
    while (Width(paragraph.first(fitting + 1)) <= limit) ++fitting;
    // Starts at the first letter that doesn't fit, since a space there lets the line be full. With
    // four letters of "ab cd" fitting, it goes back to index 2: the line is "ab", the space is
    // dropped and "cd" remains. Without a space past index 0, the break falls within the word.
    std::size_t space = fitting;
    while (space > 0 && paragraph[space].bytes != " ") --space;
    _lines.emplace_back(paragraph.begin(), paragraph.begin() + static_cast<int>(space > 0 ? space : fitting));
    paragraph = paragraph.subspan(space > 0 ? space + 1 : fitting);
  }
  _lines.emplace_back(paragraph.begin(), paragraph.end());
}

int TextLayout::LineHeight() const { return static_cast<int>(static_cast<float>(_fontPixels) * kLineSpacing); }

Vec2 TextLayout::Size() const { return Vec2(_width, LineHeight() * static_cast<int>(_lines.size())) / kDensity; }

Pixels TextLayout::Render(Color color, Align align) const {
  // A layout of empty lines has width 0, but the picture keeps at least one pixel.
  Pixels picture(std::max(_width, 1), LineHeight() * static_cast<int>(_lines.size()));
  TTF_Font* font = FontOfSize(_fontPixels);
  int top = (LineHeight() - TTF_FontHeight(font)) / 2;
  for (const Line& line : _lines) {
    // A line of 120 in a width of 200 moves right by 40 when the align value is 1.
    const int left = (_width - Width(line)) * static_cast<int>(align) / 2;
    for (auto start = line.begin(); start != line.end();) {
      const auto end =
          std::find_if(start, line.end(), [&](const Letter& letter) { return letter.color != start->color; });
      // A one-pixel picture converts the colour to bytes. Alpha stays at 1 here because Text
      // applies it when drawing.
      const Rgba ink = Pixels(1, 1, start->color.value_or(color).WithAlpha(1)).At(0, 0);
      const std::string run = Joined(std::span(start, end));
      if (auto glyphs = PixelsOf(TTF_RenderUTF8_Blended(font, run.c_str(), {ink[0], ink[1], ink[2], 255}))) {
        Premultiply(*glyphs);
        // The offset is measured over all the letters before the run, so rounding doesn't add up
        // from run to run.
        picture.Overlay(*glyphs, left + Width({line.begin(), start}), top);
      }
      start = end;
    }
    top += LineHeight();
  }
  return picture;
}

}  // namespace dalomi
