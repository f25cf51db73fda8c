#pragma once

#include "core/dish/dish_kinds.h"
#include "engine/base/math.h"

namespace dalomi {

// Where a sticker may be dropped: the values of a dish's `decoStyle`.
enum class DropStyle { OnDish, OnOwnPiece, OnFreePiece };

// How one dish is decorated.
struct DecoRecipe {
  // The template, under Prefab/Deco.
  const char* decoration;
  // In each level.
  int stickers;
  // The reward card's number is the stage's, less this.
  int cardOffset;
  // Of the drop area of DropStyle::OnDish.
  Vec2 centre{0, 0};
  // For each drop.
  int bursts = 1;
  // Set where any sticker suits any piece: the sprite names of the dragged copies, less their numbers.
  const char* draggedSprites = nullptr;
};

const DecoRecipe& DecoRecipeOf(GameMode dish);
// The middle of a sticker's place on the bar, out of four or five.
Vec2 StickerCentre(int sticker, int stickers);

}  // namespace dalomi
