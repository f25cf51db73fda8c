#include "playthrough/gestures.h"

namespace dalomi {
namespace {

// A sticker is a picture of its ingredient; the shelf table says which.
void PlayShelf(Player& player, const Recipe& recipe) {
  const Obj sticker = Player::FirstShown("FoodSticker_");
  if (!sticker) return;
  const auto wanted = Content::Require("tables/shelf")["ingredients"][PlanOf(recipe.dish).name][sticker->SiblingIndex()]
                          .As<std::string>();
  player.Drag(Player::FirstShown(wanted + "(Clone)")->WorldPosition(), sticker->WorldPosition());
}

}  // namespace

void AddPrepareGestures(GestureTable& gestures) { gestures["PrepareFood"] = PlayShelf; }

}  // namespace dalomi
