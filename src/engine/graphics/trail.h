#pragma once

#include <deque>

#include "engine/scene/visual.h"

namespace dalomi {

// A ribbon behind a moving object, which narrows and fades as its points grow old.
class Trail : public Visual {
 public:
  // Reads `seconds`, `width`, `start_colour` and `end_colour`.
  void Configure(const Data& properties) override;
  void Draw(DrawList& list, const Affine& to_world) override;

  float lifetime = 0.3F;
  // In world units, at the object.
  float width = 20;
  Color startColor = kWhite;
  Color endColor = kWhite;

 protected:
  void OnCreate() override;

 private:
  class Recorder;
  struct Point {
    Vec2 at;
    float age;
  };

  void Record();

  std::deque<Point> _points;
};

}  // namespace dalomi
