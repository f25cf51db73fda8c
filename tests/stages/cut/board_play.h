#pragma once

#include "support/stage_play.h"

namespace dalomi {

inline Obj Guide() { return Player::FirstShown("dot_", Player::Canvas()); }
inline bool HasGuide() { return static_cast<bool>(Guide()); }
inline Player::Condition Shows(std::string prefix) {
  return [prefix = std::move(prefix)] { return Player::Panel() && Player::FirstShown(prefix); };
}

// One cutting stage, played up to the moment that it takes touches.
class BoardRun : public DishRun {
 public:
  BoardRun(std::string dish, int stage) : DishRun(OnlyStage(std::move(dish), stage)) {
    PlayTo(stage);
    Child().Wait(3.1s);
  }

  bool IsLocked() { return Game()._clearStage; }
  int StepsUntilUnlocked() {
    return StepsUntil(*this, [this] { return !IsLocked(); });
  }
  // Jumps from point to point in one touch, and stays down.
  void Visit(const std::vector<Vec2>& points) {
    Child().Press(points.front());
    for (const Vec2 point : points) Child().Slide(point);
  }
};

}  // namespace dalomi
