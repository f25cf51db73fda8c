/*
 * Plays the baking, freezing and decorating stages, each with one function that looks at the
 * scene, makes the gesture it asks for and returns. Baking and freezing share a hold that lasts
 * while the gauge is on the canvas. Decorating spreads the cream first, then drags stickers from
 * the bar, one a call.
 */
#include "playthrough/gestures/finish_cooking.h"

namespace dalomi {
namespace {

bool IsGaugeShown() { return static_cast<bool>(Player::FirstShown("Gauge", Player::Canvas())); }

// Lifts the finger once the gauge goes, or after 5 seconds if it stays.
void HoldWhileGaugeFills(Player& player, Obj target) {
  player.HoldUntil(
      target->WorldPosition(), [] { return !IsGaugeShown(); }, 5s);
}

void PlayOven(Player& player, const Recipe&) {
  if (IsGaugeShown()) {
    player.Begin("bake");
    return HoldWhileGaugeFills(player, Player::FirstShown("door"));
  }
  const Obj arrow = Player::FirstShown("arrow");
  if (!arrow) return;
  const Vec2 tray = Player::FirstShown("tray")->WorldPosition();
  // A turned arrow asks for the tray to be pushed 200 units up; an unturned one asks for a tap.
  if (arrow->angle != 0) {
    player.Begin("push");
    player.Drag(tray, tray + Vec2{0, 200});
  } else {
    player.Begin("unwrap");
    player.Tap(tray);
    player.Wait(0.6s);
  }
}

void PlayFreezer(Player& player, const Recipe&) { HoldWhileGaugeFills(player, Player::FirstShown("Freeze_")); }

// A child aims at the pale outline of the piece, or at one that is still bare, or else at the food.
Vec2 DropPlace(const Obj sticker) {
  if (const Obj outline = Player::FirstShown("place_" + sticker->name)) return outline->WorldPosition();
  const std::vector<Obj> decorated = Player::AllShown("complete", Player::FirstShown("friend")->Parent());
  for (const Obj bare : Player::AllShown("bare_")) {
    // A decorated piece less than 50 units from a bare one counts as covering it, so the sticker
    // goes to the first bare piece with none that near.
    const auto covers = [bare](Obj piece) { return Distance(piece->WorldPosition(), bare->WorldPosition()) < 50; };
    if (std::ranges::none_of(decorated, covers)) return bare->WorldPosition();
  }
  return Player::FirstShown("food")->WorldPosition();
}

void PlayDeco(Player& player, const Recipe&) {
  if (const Obj cream = Player::FirstShown("spread_cream"); cream && !Player::FirstShown("smooth_cream")) {
    player.Begin("cream");
    return player.Scribble(Rect::Around(cream->WorldPosition(), {440, 320}), 60);
  }
  for (const Obj sticker : Player::FirstShown("bar")->Children()) {
    // Passes over stickers that are partly faded or lie lower than 60 units up. The first one left
    // is dragged, and the return below ends the loop.
    if (sticker->Alpha() < 1 || sticker->WorldPosition().y < 60 || !Player::FirstShown("food")) continue;
    player.Begin("stickers");
    player.Drag(sticker->WorldPosition(), DropPlace(sticker));
    return player.Wait(0.6s);
  }
}

}  // namespace

void AddFinishCookingGestures(GestureTable& gestures) {
  gestures["Oven"] = PlayOven;
  gestures["Freeze"] = PlayFreezer;
  gestures["Deco"] = PlayDeco;
}

}  // namespace dalomi
