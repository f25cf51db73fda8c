/*
 * Plays the preparing stages: filling the shelf, rice, washing, ice, the blender and gimbap. Each
 * function works out from the shown objects how far the stage has come, then makes one gesture or
 * none. Most waiting goes through two helpers, which hold or rub until a given object, often the
 * gauge, is no longer shown or 4 seconds have passed. The functions keep no state of their own, so
 * the order of their checks decides what is done first.
 */
#include "playthrough/gestures.h"

namespace dalomi {
namespace {

// A sticker is a picture of its ingredient; the shelf table says which.
void PlayShelf(Player& player, const Recipe& recipe) {
  const Obj sticker = Player::FirstShown("FoodSticker_");
  if (!sticker) return;
  // The sticker's place among its siblings is the index into the dish's list of ingredients, so
  // reordering either one breaks the match.
  const auto wanted = Content::Require("tables/shelf")["ingredients"][PlanOf(recipe.dish).name][sticker->SiblingIndex()]
                          .As<std::string>();
  player.Drag(Player::FirstShown(wanted + "(Clone)")->WorldPosition(), sticker->WorldPosition());
}

// Holds a finger on `target` for as long as `sign` shows. The press is renewed now and then, since one that comes too
// early is not taken.
void HoldWhileShown(Player& player, Vec2 target, Obj sign) {
  player.HoldUntil(
      target, [sign] { return !Player::IsShown(sign); }, 4s);
}

void RubWhileShown(Player& player, Vec2 middle, Obj sign) {
  const Vec2 reach{140, 0};
  player.RubUntil(
      middle + reach, middle - reach, [sign] { return !Player::IsShown(sign); }, 4s);
  // RubUntil leaves the finger down, so it has to be lifted here.
  player.Release();
}

Obj Gauge() { return Player::FirstShown("Gauge", Player::Canvas()); }

void PlayRice(Player& player, const Recipe&) {
  if (const Obj bowl = Player::FirstShown("bowl")) {
    // FirstShown matches only the beginning of a name, so the step takes the bowl's full name to
    // tell one bowl from another.
    player.Begin(bowl->name);
    return HoldWhileShown(player, bowl->WorldPosition(), bowl);
  }
  if (!Gauge()) return;
  if (const Obj pot = Player::FirstShown("pot")) {
    player.Begin("cook");
    return HoldWhileShown(player, pot->WorldPosition(), Gauge());
  }
  player.Begin("rinse");
  RubWhileShown(player, Player::FirstShown("source")->WorldPosition() + Vec2{0, 90}, Gauge());
}

void PlayWash(Player& player, const Recipe&) {
  if (const Obj noodles = Player::FirstShown("noodles")) {
    // Pressing here first makes RubUntil carry the finger from the noodles to the shower, instead
    // of pressing afresh under it.
    player.Press(noodles->WorldPosition());
    return RubWhileShown(player, Player::FirstShown("shower")->WorldPosition() - Vec2{0, 300}, Gauge());
  }
  for (const Obj food : Player::Panel()->Child("foods")->Children()) {
    // An empty prefix matches any name, so this is the first shown object anywhere beneath the
    // food.
    const Obj dirt = Player::FirstShown("", food);
    // Dirt can still count as shown when it is this faint. Passing over it lets the next food have
    // its turn.
    if (!dirt || dirt->Alpha() <= 0.25F) continue;
    player.Begin("spray " + SpriteOf(food)->name);
    return HoldWhileShown(player, Player::SeenAt(dirt), dirt);
  }
}

void PlayIce(Player& player, const Recipe&) {
  if (Gauge()) HoldWhileShown(player, Player::FirstShown("crank")->WorldPosition(), Gauge());
}

void PlayBlender(Player& player, const Recipe&) {
  player.Begin(Gauge() ? "blend" : "watch");
  if (Gauge()) HoldWhileShown(player, Player::FirstShown("knob")->WorldPosition(), Gauge());
}

void PlayGimbap(Player& player, const Recipe&) {
  const Obj panel = Player::Panel();
  const Obj seaweed = panel->Child("seaweed");
  const Obj rice = Player::FirstShown("scoop");
  // The scoop of rice goes before the fillings, which are looked for only when no scoop is shown.
  if (const Obj food = rice ? rice : Player::FirstShown("", panel->Child("fillings"))) {
    player.Begin(rice ? "rice" : "fillings");
    player.Drag(food->WorldPosition(), seaweed->WorldPosition());
  } else if (const Obj arrow = Player::FirstShown("arrow")) {
    const bool points_up = arrow->scale.y < 0;
    player.Begin(points_up ? "roll up" : "roll down");
    // For an arrow that points up this is {0, 90}, so the drag runs from 90 below the arrow to 90
    // above it, 180 units in all.
    const Vec2 along{0, points_up ? 90 : -90};
    player.Drag(arrow->WorldPosition() - along, arrow->WorldPosition() + along);
  } else if (Player::FirstShown("mound") && !Player::FirstShown("sheet")) {
    player.Begin("spread");
    player.Scribble(Rect::Around(seaweed->WorldPosition(), {400, 220}), 55);
  }
}

}  // namespace

void AddPrepareGestures(GestureTable& gestures) {
  gestures["PrepareFood"] = PlayShelf;
  gestures["MakeRice"] = PlayRice;
  gestures["Wash"] = PlayWash;
  gestures["Mix_IceFlake"] = PlayIce;
  gestures["Mix"] = PlayBlender;
  gestures["MakeGimbob"] = PlayGimbap;
}

}  // namespace dalomi
