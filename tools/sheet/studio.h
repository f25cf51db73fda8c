#pragma once

#include <string>
#include <vector>

#include "baker/art/contact_sheet.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace dalomi {

// Takes pictures of baked content with the game's own renderer, for the people who draw.
class Studio {
 public:
  using Cells = std::vector<baker::SheetCell>;
  using Globs = std::vector<std::string>;

  struct Options {
    // The longest side of a picture in pixels; 0 suits it to their number.
    int cell = 0;
    int posesPerAnimation = 6;
    bool showsInactive = false;
    Color background;
  };

  explicit Studio(const Options& options);

  Cells Sprites(const std::string& atlas, const Globs& names);
  // `folder` is templates or scenes. The game's own components are left out, so nothing moves or is added.
  Cells Objects(const std::string& folder, const Globs& names);
  Cells Poses(const std::string& skeleton, const Globs& animations);

 private:
  // Draws what lies within `view` below `holder`, whose origin is marked.
  baker::SheetCell Shoot(Obj holder, const Rect& view, int size, std::string label);
  int CellSize(size_t count) const;
  void Clear(Obj holder);

  Options _options;
  World _world;
  Window _window;
};

}  // namespace dalomi
