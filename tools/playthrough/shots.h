#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace dalomi {

// Screenshots of one dish: the start, middle and end of every step as `<Dish>/<stage>_<step>_<moment>.png`, a sheet of
// each stage as `<Dish>_<stage>.png`, and a contact sheet of the whole dish as `<Dish>.png`.
class Shots {
 public:
  Shots(Window& window, std::filesystem::path folder, std::string dish);

  // After every step of the world. A step of the dish ends when its stage or its name changes.
  void Watch(World& world, int stage, const std::string& step_name);
  void Finish();

 private:
  struct Thumbnail {
    int stage;
    std::string label;
    Pixels picture;
  };

  void EndStep(const Pixels& last);
  void Save(const Pixels& picture, std::string_view moment);
  static void SaveSheet(const std::vector<Thumbnail>& thumbnails, int columns, const std::filesystem::path& file);

  Window& _window;
  std::filesystem::path _folder;
  std::string _dish;
  int _stage = -1;
  int _stepNumber = 0;
  std::string _stepName;
  int _stepFrames = 0;
  // The middle of a step is known only at its end, so pictures are kept at ever wider intervals.
  int _interval = 0;
  std::vector<Pixels> _candidates;
  std::vector<Thumbnail> _thumbnails;
};

}  // namespace dalomi
