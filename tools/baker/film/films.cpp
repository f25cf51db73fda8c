/*
 * Bakes the films of the art library to Theora videos. The frames of a film are first expanded to
 * SVG text, and the digests of these texts form the recipe under which the cache keeps the video.
 * Drawing and encoding, the slow part, run only when that recipe is new. A fault in one film is
 * recorded, and the others go on.
 */
#include "baker/film/films.h"

#include <fmt/core.h>

#include <cmath>

#include "baker/art/expander.h"
#include "baker/art/raster.h"
#include "baker/common/parallel.h"
#include "baker/film/theora_writer.h"

namespace dalomi::baker {
namespace {

constexpr int kVersion = 3;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Bounds the memory for drawn frames: 24 of 1280 by 720 pixels, at 4 bytes each, take about 88 MB.
constexpr size_t kFramesAtOnce = 24;

std::string Encode(const std::vector<std::string>& frames, int width, int framesPerSecond, int jobs,
                   const Source& source) {
  TheoraWriter writer(width, kHeight, framesPerSecond);
  for (size_t first = 0; first < frames.size(); first += kFramesAtOnce) {
    std::vector<Image> images(std::min(kFramesAtOnce, frames.size() - first));
    ParallelFor(images.size(), jobs, [&](size_t i) {
      images[i] = Rasterise(frames[first + i], {0, 0, static_cast<double>(width), kHeight}, width, kHeight, source);
    });
    // Frames are drawn in any order but added in sequence. Of 30 frames the second batch holds 6,
    // and its last, 24 + 5 + 1 = 30, is marked as the end.
    for (size_t i = 0; i < images.size(); ++i) writer.Add(images[i], first + i + 1 == frames.size());
  }
  return writer.Bytes();
}

Path BakeFilm(const ArtLibrary& library, const ArtFile& file, BakeContext& context) {
  const Element film = file.Read(file.Root(), {});
  const int framesPerSecond = static_cast<int>(film.Number("fps", 30));
  const double seconds = film.Number("seconds");
  if (framesPerSecond <= 0 || seconds <= 0)
    throw ContentError(film.source, "a film needs 'seconds' and 'fps' above zero");
  // Wider than the design, a film keeps its shape at 20:9 in a scene that is not stretched.
  const int width = static_cast<int>(film.Number("width", kWidth));
  // 1600, which is 20:9 at this height, passes; 1610 does not.
  if (width < kWidth || width % 16 != 0)
    throw ContentError(film.source, "a film's width is a multiple of 16, 1280 or more");

  // The small amount taken off keeps a rounding error from adding a frame: 45.0000000001 gives 45,
  // while 45.5 gives 46.
  std::vector<std::string> frames(static_cast<size_t>(std::ceil(seconds * framesPerSecond - 1e-6)));
  // ParallelFor passes a fault on and so ends the film. `context.ForEach` would only record it,
  // and the film would be encoded with an empty frame. At 30 frames a second, frame 45 is drawn
  // with `t` at 1.5.
  ParallelFor(frames.size(), context.jobs, [&](size_t i) {
    frames[i] = Expander::Expand(
        library, {"", &file, file.Root(), Scope().With("t", Value::Number(static_cast<double>(i) / framesPerSecond))});
  });
  std::string recipe = fmt::format("film {} {} {}", kVersion, width, framesPerSecond);
  // A digest for each frame keeps the recipe short, yet a change in any frame changes it.
  for (const std::string& frame : frames) recipe += Digest(frame);
  const Path cached = context.cache.Fetch(recipe, ".ogv", [&](const Path& made) {
    WriteIfChanged(made, Encode(frames, width, framesPerSecond, context.jobs, film.source));
  });
  const Path baked = context.out / "films" / (film.Get("film") + ".ogv");
  CopyIfChanged(cached, baked);
  return baked;
}

}  // namespace

void BakeFilms(BakeContext& context) {
  const ArtLibrary library(context.data, context.errors);
  std::set<Path> written;
  for (const auto& file : library.Files()) {
    if (!file->IsFilm()) continue;
    context.errors.Guard([&] {
      // Two films with one name give the same path, which the set refuses the second time.
      if (!written.insert(BakeFilm(library, *file, context)).second)
        throw ContentError(file->Where(file->Root()), "another film has this name");
    });
  }
  // A film that could not be baked is not in `written`, so its earlier video is removed as well.
  RemoveStale(context.out / "films", written);
}

}  // namespace dalomi::baker
