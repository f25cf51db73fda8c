/*
 * Takes pictures of a run and lays them out on contact sheets. Watch is called once a frame,
 * splits the run into steps and keeps a few candidate pictures of the current one. When a step
 * ends, EndStep saves its first, middle and last pictures and adds a thumbnail of each. Finish has
 * to be called at the end, to close the last step and write one sheet for each stage and one for
 * the dish.
 */
#include "playthrough/shots.h"

#include <fmt/core.h>

#include "engine/canvas/text_layout.h"

namespace dalomi {
namespace {

// A step's first picture waits for fades to clear.
constexpr int kStartFrame = 70;
constexpr int kFirstInterval = 20;
constexpr std::size_t kMostCandidates = 6;
constexpr int kLabelHeight = 26;
constexpr int kGap = 4;

}  // namespace

Shots::Shots(Window& window, std::filesystem::path folder, std::string dish)
    : _window(window), _folder(std::move(folder)), _dish(std::move(dish)) {
  std::filesystem::create_directories(_folder / _dish);
}

void Shots::Watch(World& world, int stage, const std::string& step_name) {
  // A new name alone starts a new step only after more than 90 frames. Before that the running
  // step just takes the new name, so very short steps do not get pictures of their own.
  if (stage != _stage || (step_name != _stepName && _stepFrames > kStartFrame + kFirstInterval)) {
    // Comes before the stage, number and name are updated, because the files and labels are made
    // from those of the step that is ending.
    if (!_candidates.empty()) EndStep(_window.Capture(world));
    _stepNumber = stage == _stage ? _stepNumber + 1 : 1;
    _stage = stage;
    _stepFrames = 0;
    _interval = kFirstInterval;
  }
  _stepName = step_name;
  const int since_start = ++_stepFrames - kStartFrame;
  // The first candidate is taken at frame 70, the next ones at 90, 110 and so on until the
  // interval doubles.
  if (since_start < 0 || since_start % _interval != 0) return;
  _candidates.push_back(_window.Capture(world));
  if (_candidates.size() <= kMostCandidates) return;
  // Drops every second picture but keeps the first: frames 70, 90, 110, 130, 150, 170, 190 become
  // 70, 110, 150, 190. With the interval doubled to 40 the next is 230, so the spacing stays even
  // however long the step lasts.
  for (std::size_t i = 1; i < _candidates.size(); ++i) _candidates.erase(_candidates.begin() + static_cast<int>(i));
  _interval *= 2;
}

void Shots::EndStep(const Pixels& last) {
  Save(_candidates.front(), "a");
  Save(_candidates[_candidates.size() / 2], "b");
  Save(last, "c");
  _candidates.clear();
}

void Shots::Save(const Pixels& picture, std::string_view moment) {
  const std::string name = fmt::format("{}_{:02}_{}", _stage, _stepNumber, moment);
  picture.SavePng(_folder / _dish / (name + ".png"));
  _thumbnails.push_back({_stage, name + " " + _stepName, picture.Halved()});
}

// The screen is black by now, so the last step ends on the last picture that was kept of it.
void Shots::Finish() {
  if (!_candidates.empty()) EndStep(_candidates.back());
  for (auto first = _thumbnails.begin(); first != _thumbnails.end();) {
    const auto end =
        std::find_if(first, _thumbnails.end(), [&](const Thumbnail& t) { return t.stage != first->stage; });
    SaveSheet({first, end}, 3, _folder / fmt::format("{}_{}.png", _dish, first->stage));
    first = end;
  }
  // Only after the stage sheets are written, since they use the larger thumbnails. The dish sheet
  // shows pictures at a quarter of their width and height.
  for (Thumbnail& thumbnail : _thumbnails) thumbnail.picture = thumbnail.picture.Halved();
  SaveSheet(_thumbnails, 9, _folder / (_dish + ".png"));
}

void Shots::SaveSheet(const std::vector<Thumbnail>& thumbnails, int columns, const std::filesystem::path& file) {
  if (thumbnails.empty()) return;
  // The first picture sets the size of all cells, so the pictures on a sheet should be equally
  // large.
  const int width = thumbnails.front().picture.width + kGap;
  const int height = thumbnails.front().picture.height + kLabelHeight;
  const int count = static_cast<int>(thumbnails.size());
  // The rows are rounded up: 7 pictures in 3 columns need 3 rows. With fewer pictures than columns
  // the sheet is only as wide as they are.
  Pixels sheet(width * std::min(columns, count), height * ((count + columns - 1) / columns), kWhite);
  for (int i = 0; i < count; ++i) {
    const Pixels label = TextLayout(thumbnails[i].label, 12, 1e4F).Render(kBlack, TextLayout::Align::Left);
    sheet.Overlay(label, i % columns * width, i / columns * height + 2);
    sheet.Overlay(thumbnails[i].picture, i % columns * width, i / columns * height + kLabelHeight);
  }
  sheet.SavePng(file);
}

}  // namespace dalomi
