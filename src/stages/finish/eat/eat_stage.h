#pragma once

#include <functional>

#include "core/stage/make_food.h"

namespace dalomi {

// What the two eating stages share: the character at the table, who opens wide, bites, chews, and beams when the dish
// is gone.
class EatStage : public MakeFood {
 protected:
  // Eating is the last step of every recipe, and so has its last card.
  static constexpr int kEatingCard = 6;

  // The eater's origin is its mouth.
  Vec2 Mouth() const { return Game()._mainCharacter->Owner()->WorldPosition(); }
  // A sprite of this dish: "<dish number>_<suffix>".
  std::string DishSpriteName(std::string_view suffix) const { return fmt::format("{}_{}", DishNumber(), suffix); }

  // Mouth open and calling, until the first bite.
  void OpenWide(int track);
  // Up from below the screen, for dishes that are finished on the table first.
  Tween JumpToTable();
  // Plays `bite` on `track`. The eater then loops `happy` if it is full, and otherwise chews and opens wide again.
  void Bite(int track, int bite, int happy, bool isFull, float volume = 1);

 private:
  void Chew();
  void Beam(int happy);
};

}  // namespace dalomi
