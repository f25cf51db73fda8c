#pragma once

#include <array>
#include <optional>

#include "engine/engine.h"

namespace dalomi {

// The two containers beside a plated dish, of two portions each, and the carrier that takes a portion along under the
// finger. The first container is as a rule a drink, and then leaves the table with its portion.
class SidePanel {
 public:
  SidePanel(Obj panel, bool servesDrink) : _panel(panel), _servesDrink(servesDrink) {}

  void MoveCarrier(Vec2 to) const { Carrier()->position = to; }
  bool IsCarrying() const { return _carried.has_value(); }
  bool IsCarryingDrink() const { return _servesDrink && _carried == 0; }
  // Nothing else can be picked up meanwhile.
  bool IsDrinkAway() const { return !_panel->Child(0)->IsActiveSelf(); }

  // Whether a container within reach of the touch gave a portion.
  bool Take(Vec2 touch);
  void Consume();
  void PutBack();
  void ReturnDrink() const;

 private:
  Obj Carrier() const { return _panel->Child(2); }
  void ChangeLevel(int container, int portions);

  Obj _panel;
  bool _servesDrink;
  // Portions taken from each container.
  std::array<int, 2> _etcCnt{};
  std::optional<int> _carried;
};

}  // namespace dalomi
