/*
 * Plays the stages that cover food with sauce, crumbs, filling or icing. Each gesture checks for
 * an arrow, a pourer or a pulsing material and makes the matching move, mostly through
 * TapAndWatch, FollowArrow or HoldOver. Progress is read from which layers are shown and how
 * opaque they are, so a call can follow an interrupted one.
 */
#include "playthrough/gestures.h"

namespace dalomi {
namespace {

constexpr Vec2 kLongSwipe{0, 230};

// Null once the coat is shown on every piece; TapAndWatch accepts that.
Obj FirstPieceWithout(const std::string& coat) {
  for (const Obj piece : Player::Panel()->Child("pieces")->Children()) {
    if (!Player::IsShown(piece->Child(coat))) return piece;
  }
  return nullptr;
}

// With a null object it only waits, so callers can pass on a failed search.
void TapAndWatch(Player& player, Obj object, Seconds time = 0.5s) {
  if (object) player.Tap(object->WorldPosition());
  player.Wait(time);
}

// It swipes when the arrow says so, from whatever hovers at the arrow's tail.
void FollowArrow(Player& player, Obj arrow) {
  const Vec2 swipe = arrow->scale.y < 0 ? kLongSwipe : -kLongSwipe;
  // Starts a quarter of the swipe behind the arrow. For an upward arrow at y 300 the drag runs
  // from 242.5 to 472.5.
  const Vec2 from = arrow->WorldPosition() - swipe * 0.25F;
  player.Drag(from, from + swipe);
  player.Wait(0.3s);
}

void HoldOver(Player& player, Obj material, Vec2 target, Obj layer) {
  player.Press(material->WorldPosition());
  // The material is hidden once the press has taken hold of it. If it is still shown, the press
  // had no effect and the finger is simply lifted.
  if (!Player::IsShown(material)) {
    player.MoveTo(target);
    // Holds until the layer is fully opaque, or for 4 s at most.
    player.WaitUntil([layer] { return layer->Alpha() == 1; }, 4s);
  }
  player.Release();
}

void PlayPizza(Player& player, const Recipe&) {
  const Obj material = Player::FirstShown("material_");
  // A material that does not pulse is not ready, so the finger is lifted and a later call looks
  // again.
  if (!material || !player.IsPulsing(material)) return player.Release();
  const Obj layers = Player::Panel()->Child("layers");
  const Vec2 middle = layers->WorldPosition();
  if (material->name == "material_1") {
    player.Begin("sauce");
    HoldOver(player, material, middle, layers->Child("sauce"));
  } else if (material->name == "material_6") {
    player.Begin("cheese");
    for (const Obj patch : layers->Child("cheese")->Children()) {
      // Returns after one patch. The next call finds the first patch that is still not opaque.
      if (patch->Alpha() < 1) return HoldOver(player, material, patch->WorldPosition(), patch);
    }
  } else {
    player.Begin(Player::IsShown(layers->Child("dough")) ? "toppings" : "dough");
    player.Drag(material->WorldPosition(), middle);
  }
}

void PlayCrumbs(Player& player, const Recipe&) {
  const Obj pourer = Player::FirstShown("pourer");
  // A pourer is tapped first. With neither pourer nor layer the null pourer is passed on, which
  // just waits; with a layer alone, the next uncoated piece is tapped.
  TapAndWatch(player, pourer || !Player::FirstShown("layer") ? pourer : FirstPieceWithout("coated"));
}

void PlayCandy(Player& player, const Recipe&) { TapAndWatch(player, Player::FirstShown("jug_")); }

void PlayPiping(Player& player, const Recipe&) {
  if (const Obj arrow = Player::FirstShown("arrow_3")) return FollowArrow(player, arrow);
  TapAndWatch(player, Player::FirstShown("bag"));
}

void PlaySushi(Player& player, const Recipe&) {
  if (const Obj arrow = Player::FirstShown("arrow_3")) return FollowArrow(player, arrow);
  if (const Obj ring = Player::FirstShown("arrow_1")) {
    const Vec2 at = ring->WorldPosition();
    // Rubs 60 to either side until the ring is gone, or for 4 s.
    player.RubUntil(
        at - Vec2{60, 0}, at + Vec2{60, 0}, [ring] { return !ring; }, 4s);
  }
  player.Release();
}

void PlayFilling(Player& player, const Recipe&) {
  if (const Obj arrow = Player::FirstShown("arrow_3")) return FollowArrow(player, arrow);
  if (const Obj hand = Player::FirstShown("arrow_2")) {
    // The target is 110 below the hand's position, not at the hand.
    player.Tap(hand->WorldPosition() - Vec2{0, 110});
    return player.Wait(0.4s);
  }
  // The order matters: if several layers are shown, the earliest coat in this list is handled
  // first.
  for (const std::string coat : {"flour", "egg", "crumbs"}) {
    if (Player::FirstShown("layer_" + coat)) return TapAndWatch(player, FirstPieceWithout(coat));
  }
}

}  // namespace

void AddCoatingGestures(GestureTable& gestures) {
  gestures["PourAndChurn_Pizza"] = PlayPizza;
  gestures["Powder"] = PlayCrumbs;
  gestures["Powder_candy"] = PlayCandy;
  gestures["Powder_donut"] = PlayPiping;
  gestures["Powder_shusi"] = PlaySushi;
  gestures["Powder_croquette"] = PlayFilling;
}

}  // namespace dalomi
