/*
 * Draws chosen sprites, symbols or film frames into cells and writes them as one contact sheet.
 * Preview loads the library and the requested file, Choose turns names into drawings, and DrawCell
 * expands and rasterises each at a zoom that fits its cell. Film frames hold a pointer to the
 * ArtFile, which must therefore outlive them.
 */
#include "baker/art/preview.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>

#include "baker/art/contact_sheet.h"
#include "baker/art/expander.h"
#include "baker/art/raster.h"
#include "baker/art/sprite_source.h"

namespace dalomi::baker {
namespace {

constexpr double kLargestZoom = 2;
constexpr double kLargestZoomAlone = 4;
constexpr int kFilmFrames = 12;

std::vector<Drawing> FilmFrames(const ArtFile& file, std::vector<std::string> times) {
  const double seconds = file.Root().attribute("seconds").as_double();
  if (times.empty()) {
    // Dividing by one less than the number of frames puts the first at 0 and the last at the full
    // length: 11 seconds give 0.00, 1.00 and so on to 11.00.
    for (int i = 0; i < kFilmFrames; ++i) times.push_back(fmt::format("{:.2f}", seconds * i / (kFilmFrames - 1)));
  }
  std::vector<Drawing> frames;
  for (const std::string& time : times)
    frames.push_back({time + " s", &file, file.Root(), Scope().With("t", Value::Text(time))});
  return frames;
}

std::vector<Drawing> Choose(const ArtFile& file, const std::vector<std::string>& names) {
  if (file.IsFilm()) return FilmFrames(file, names);
  if (names.empty()) return file.Sprites().empty() ? file.Symbols() : file.Sprites();
  std::vector<Drawing> chosen;
  for (const auto* drawings : {&file.Sprites(), &file.Symbols()}) {
    std::ranges::copy_if(*drawings, std::back_inserter(chosen),
                         [&](const Drawing& one) { return MatchesAny(names, one.name); });
  }
  return chosen;
}

SheetCell DrawCell(const ArtLibrary& library, const Drawing& drawing, int size, double largestZoom) {
  const std::string_view kind = drawing.node.name();
  const std::string svg =
      kind == "symbol" ? Expander::ExpandSymbol(library, drawing) : Expander::Expand(library, drawing);
  SpriteSource sprite;
  if (kind == "sprite") sprite = SpriteSource::Read(drawing);
  if (kind == "svg") sprite.box = Box{0, 0, 1280, 720};
  // Without a box of its own, the drawing is rendered once at one pixel per unit just to learn its
  // bounds.
  const Box box = sprite.box ? *sprite.box : RenderPicture(svg, std::nullopt, 1, drawing.Where()).bounds;
  // The longer side fills the cell unless the cap is reached: 50 by 100 units in a cell of 300
  // would allow 3, but a cap of 2 gives 100 by 200 pixels.
  const double zoom = std::min(largestZoom, size / std::max(box.width, box.height));
  const auto pixels = [zoom](double units) { return std::max(1, static_cast<int>(units * zoom)); };
  // Measured from the box's corner: a box at (-10,-40) has the origin at (10,40).
  const Point pivot = sprite.centred ? Point{box.width / 2, box.height / 2} : Point{-box.x, -box.y};
  return {Rasterise(svg, box, pixels(box.width), pixels(box.height), drawing.Where()),
          fmt::format("{} {:.0f}x{:.0f}", drawing.name, box.width, box.height), Point{pivot.x * zoom, pivot.y * zoom}};
}

}  // namespace

void Preview(const PreviewOptions& options, BakeContext& context) {
  const std::optional<Colour> background = Colour::Parse(options.background);
  if (!background) throw std::runtime_error("'" + options.background + "' is no colour");
  // The library's faults are kept apart from the requested file's, and are printed only if
  // context.errors holds some at the end.
  ErrorList elsewhere;
  const ArtLibrary library(context.data, elsewhere);
  const ArtFile file(options.file, context.errors);
  const std::vector<Drawing> drawings = Choose(file, options.names);
  if (drawings.empty()) throw ContentError({options.file}, "has no such sprite or symbol");

  const int size = options.cell > 0 ? options.cell : CellSizeFor(drawings.size());
  std::vector<SheetCell> cells(drawings.size());
  context.ForEach(drawings.size(), [&](size_t i) {
    // Stays in place if DrawCell throws, since the assignment below then doesn't happen.
    cells[i] = {Image(1, 1), drawings[i].name + " FAILED"};
    cells[i] = DrawCell(library, drawings[i], size, drawings.size() == 1 ? kLargestZoomAlone : kLargestZoom);
  });
  WriteContactSheet(cells, *background, options.output);
  if (context.errors.Count() == 0) return;
  for (const std::string& message : elsewhere.Messages()) fmt::print(stderr, "note: {}\n", message);
}

bool MatchesAny(const std::vector<std::string>& globs, const std::string& name) {
  return globs.empty() || std::ranges::any_of(globs, [&](const std::string& glob) {
           return fnmatch(glob.c_str(), name.c_str(), 0) == 0;
         });
}

}  // namespace dalomi::baker
