/*
 * Packs labelled images into rows on one sheet and writes it as a PNG through cairo. LayOut fixes
 * the rectangles first, WriteContactSheet sizes the surface to hold them, and DrawCell then paints
 * each cell into its own. The two lists run in parallel: places[i] belongs to cells[i].
 */
#include "baker/art/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "baker/common/errors.h"

namespace dalomi::baker {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kMargin = 8;
constexpr int kLabelHeight = 18;
constexpr double kFontSize = 13;
constexpr double kLetterWidth = 7;
constexpr double kCrossArm = 5;

int CellWidth(const SheetCell& cell) {
  // The label's width is an estimate from its bytes, not its letters: 20 bytes ask for 140 pixels,
  // so a 100 pixel image gets a cell of 156 with both margins.
  return std::max(cell.image.width, static_cast<int>(static_cast<double>(cell.label.size()) * kLetterWidth)) +
         2 * kMargin;
}

std::vector<PixelRect> LayOut(const std::vector<SheetCell>& cells) {
  std::vector<PixelRect> places;
  int top = 0;
  while (places.size() < cells.size()) {
    const size_t first = places.size();
    int left = 0, height = 0;
    // The first cell of a row is taken whatever its width. Without that, a cell wider than the
    // sheet would never be placed and the outer loop would not end.
    for (size_t i = first; i < cells.size() && (i == first || left + CellWidth(cells[i]) <= kSheetWidth); ++i) {
      places.push_back({left, top, CellWidth(cells[i]), 0});
      left += places.back().width;
      height = std::max(height, cells[i].image.height + 2 * kMargin + kLabelHeight);
    }
    // The row's height is known only once its last cell is chosen, so the zeros pushed above are
    // filled in here.
    for (size_t i = first; i < places.size(); ++i) places[i].height = height;
    top += height;
  }
  return places;
}

void DrawCell(cairo_t* cairo, const SheetCell& cell, const PixelRect& place) {
  const Image& image = cell.image;
  const int x = place.x + (place.width - image.width) / 2,
            y = place.y + (place.height - kLabelHeight - image.height) / 2;
  cairo_save(cairo);
  cairo_rectangle(cairo, place.x, place.y, place.width, place.height);
  cairo_set_source_rgba(cairo, 0, 0, 0, 0.15);
  // The path is preserved because the clip below reuses it. That clip holds until cairo_restore.
  cairo_stroke_preserve(cairo);
  cairo_clip(cairo);

  // Cairo wants a mutable pointer, but the surface serves only as a source, so the pixels are read
  // and not written.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
  cairo_set_source_surface(cairo, surface, x, y);
  cairo_paint(cairo);
  cairo_surface_destroy(surface);

  if (cell.pivot) {
    cairo_set_source_rgba(cairo, 0, 0.2, 1, 0.6);
    cairo_move_to(cairo, x + cell.pivot->x - kCrossArm, y + cell.pivot->y);
    cairo_rel_line_to(cairo, 2 * kCrossArm, 0);
    cairo_rel_move_to(cairo, -kCrossArm, -kCrossArm);
    cairo_rel_line_to(cairo, 0, 2 * kCrossArm);
    cairo_stroke(cairo);
  }
  cairo_set_source_rgb(cairo, 0.1, 0.1, 0.1);
  cairo_move_to(cairo, place.x + kMargin, place.y + place.height - kMargin);
  cairo_show_text(cairo, cell.label.c_str());
  cairo_restore(cairo);
}

}  // namespace

int CellSizeFor(size_t count) {
  // Ten cells make 4 columns and a side of 1600 / 4 - 16 = 384. The lower bound keeps a count of 0
  // from dividing by zero.
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))), 1, 8);
  return std::min(1280, kSheetWidth / columns - 2 * kMargin);
}

void WriteContactSheet(const std::vector<SheetCell>& cells, const Colour& background, const Path& file) {
  const std::vector<PixelRect> places = LayOut(cells);
  // Starting from 1 gives an empty list a valid sheet of one pixel.
  int width = 1, height = 1;
  for (const PixelRect& place : places) {
    width = std::max(width, place.x + place.width);
    height = place.y + place.height;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cairo = cairo_create(surface);
  cairo_set_source_rgb(cairo, background.r, background.g, background.b);
  cairo_paint(cairo);
  cairo_select_font_face(cairo, "NanumSquareRound", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo, kFontSize);
  cairo_set_line_width(cairo, 1);
  for (size_t i = 0; i < cells.size(); ++i) DrawCell(cairo, cells[i], places[i]);
  cairo_destroy(cairo);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw ContentError({file}, cairo_status_to_string(status));
}

}  // namespace dalomi::baker
