/*
 * Plays the cutting stage by reading which hint is shown and answering it with one gesture.
 * PlayBoard goes into the table under "Cut"; it tries the hints in a fixed order, and the first
 * one that is shown decides the gesture. Nothing is kept between calls, so each call judges the
 * scene afresh.
 */
#include "playthrough/gestures.h"

namespace dalomi {
namespace {

constexpr float kSwipe = 220;

Vec2 Pointing(Obj object, Vec2 own_direction) { return glm::normalize(object->ToWorld().Direction(own_direction)); }

Obj ShownArrow(std::string_view picture) {
  for (const Obj child : Player::Panel()->Children()) {
    const auto renderer = child->Get<SpriteRenderer>();
    if (renderer && renderer->sprite && renderer->sprite->name == picture && Player::IsShown(child)) return child;
  }
  return nullptr;
}

void TraceGuide(Player& player, Obj guide) {
  const Vec2 size = guide->Get<Image>()->size;
  // Half of the longer side: an unturned, unscaled 40 by 300 guide is traced from 150 above its
  // middle to 150 below.
  const Vec2 half = guide->ToWorld().Direction(size.y > size.x ? Vec2{0, size.y / 2} : Vec2{size.x / 2, 0});
  player.Drag(guide->WorldPosition() + half, guide->WorldPosition() - half);
}

void Roll(Player& player, Obj dough, Obj arrow) {
  const Vec2 reach = Pointing(arrow, {0, 1}) * 110.0F;
  const Vec2 middle = dough->WorldPosition();
  // The arrow must be gone before RubUntil first looks, after its move to the far end, or the
  // rubbing would stop at once. Its return then ends the roll.
  const auto is_asked_again = [] { return static_cast<bool>(ShownArrow("arrow_4")); };
  player.Press(middle);
  player.Step(2);
  player.RubUntil(middle + reach, middle - reach, is_asked_again, 4s);
  player.Release();
}

// The straight arrow points down until it is turned or mirrored.
void FollowArrow(Player& player, Obj arrow) {
  const Vec2 half = Pointing(arrow, {0, -1}) * (kSwipe / 2);
  player.Drag(arrow->WorldPosition() - half, arrow->WorldPosition() + half);
}

void PlayBoard(Player& player, const Recipe&) {
  if (const Obj guide = Player::FirstShown("dot_", Player::Canvas())) return TraceGuide(player, guide);
  if (const Obj skin = Player::FirstShown("skin")) return player.Scribble(Rect::Around(skin->position, {400, 280}), 60);
  if (const Obj clove = Player::FirstShown("husk")) return player.Tap(clove->WorldPosition());
  // With this arrow up but no shape to tap, the call ends without a touch and leaves the later
  // hints untried.
  if (ShownArrow("arrow_2")) {
    if (const Obj shape = Player::FirstShown("shape_")) player.Tap(shape->WorldPosition());
    return;
  }
  if (const Obj arrow = ShownArrow("arrow_3")) return FollowArrow(player, arrow);
  if (const Obj arrow = ShownArrow("arrow_4")) return Roll(player, Player::FirstShown("dough"), arrow);
  for (const Obj stalk : Player::AllShown("stalk")) {
    if (stalk->angle == 0 && stalk->position.x < kDesignSize.x) return player.Tap(stalk->WorldPosition());
  }
}

}  // namespace

void AddCutGestures(GestureTable& gestures) { gestures["Cut"] = PlayBoard; }

}  // namespace dalomi
