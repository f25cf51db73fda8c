#pragma once

#include "engine/canvas/widgets.h"

namespace dalomi {

// The package menu's sideways list of dishes. It scrolls just far enough to show its last card on a screen of any
// width, and a finger stops it wherever it lands.
class DishShelf : public ScrollView {
 public:
  // Reads `length`, that of the content.
  void Configure(const Data& properties) override { properties.Read("length", _length); }

 protected:
  void OnUpdate() override;

 private:
  float _length = 0;
};

}  // namespace dalomi
