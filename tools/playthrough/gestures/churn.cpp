/*
 * Plays the stage in which things are poured into a bowl, stirred, sliced, folded or brushed.
 * PlayPourAndChurn tests the scene in a fixed order and hands one move to Stir, Carry, FillIceTray
 * or Fold, or makes it directly. A move can be broken off at any step, so each call judges
 * progress from the objects themselves.
 */
#include "playthrough/gestures.h"

namespace dalomi {
namespace {

constexpr Vec2 kBowl{819, 345};
// Up and to the left, where a tipped jar's stream falls into the bowl.
constexpr Vec2 kAboveBowl{700, 470};
constexpr float kStirRadius = 110;
// One turn takes 360 / 6 = 60 steps.
constexpr float kStirDegreesPerStep = 6;
constexpr float kArrowStroke = 340;
constexpr float kBrushRows = 60;

// Whatever is still fading in or out is not to be touched.
Obj Solid(std::string_view prefix) {
  for (const Obj object : Player::AllShown(prefix)) {
    // An object without a visual of its own has no fading to wait for, so it counts as solid.
    if (!object->GetVisual() || object->Alpha() >= 1) return object;
  }
  return nullptr;
}

// The shown container, if it points a hand at itself.
Obj InvitingContainer() {
  for (const auto skeleton : Player::Panel()->GetAll<Skeleton>()) {
    const Obj object = skeleton->Owner();
    // The stage's own skeleton, the brush and anything mirrored by a negative x scale are not
    // invitations to tap.
    if (object->name.starts_with("PourAndChurn") || object->name == "brush" || object->scale.x < 0) continue;
    if (object->Alpha() > 0.9F) return object;
  }
  return nullptr;
}

void Stir(Player& player) {
  player.Begin("stir");
  const Obj gauge = Player::FirstShown("GaugeBack", Player::Canvas());
  player.Press(kBowl + Vec2{0, kStirRadius});
  // Stops after 4 s or as soon as the gauge is gone. At step 0 the angle is 0, which gives the
  // point above the bowl where the finger was pressed, so the circle begins without a jump.
  for (int step = 0; step < ToSteps(4s) && gauge; ++step) {
    const float angle = Radians(kStirDegreesPerStep * static_cast<float>(step));
    player.Slide(kBowl + kStirRadius * Vec2{std::sin(angle), std::cos(angle)});
  }
  player.Release();
}

// Takes something to the food and holds it there for as long as it pours; anything else is let go.
void Carry(Player& player, Obj item, Vec2 to) {
  const Vec2 home = item->WorldPosition();
  player.Press(home);
  player.MoveTo(home + Vec2{20, 10});
  // An item that is still active and exactly where it was did not follow the finger. One that has
  // become inactive counts as taken.
  if (item->IsActive() && item->WorldPosition() == home) return player.Release();
  player.Begin("carry " + item->name);
  player.MoveTo(to);
  // Waits for the item to be shown again, for at most 5.5 s.
  player.WaitUntil([item] { return Player::IsShown(item); }, 5.5s);
  player.Wait(0.2s);
  player.Release();
}

void FillIceTray(Player& player, Obj jar) {
  player.Begin("fill the ice tray");
  player.Press(jar->WorldPosition());
  player.MoveTo(kAboveBowl);
  for (const Obj cell : Player::AllShown("cell_")) {
    // Looked up again for each cell, because the stream can end while the tray is being filled.
    const Obj stream = Player::FirstShown("stream");
    if (!stream) break;
    // Full cells are passed over, so a call after an interruption goes on where the last one
    // stopped.
    if (cell->Child(0)->Alpha() >= 1) continue;
    // Moves the finger by the distance from stream to cell, not to the cell itself. With the
    // stream at x 650 and the cell at 700, it goes 50 to the right and the stream lands on the
    // cell.
    player.MoveTo(player.FingerPosition() + cell->WorldPosition() - stream->WorldPosition());
    player.WaitUntil([cell] { return cell->Child(0)->Alpha() >= 1; }, 1.5s);
  }
  player.Release();
}

// To the foil's arrow, and on the way that it points.
void Fold(Player& player, Obj arrow) {
  // A negative y scale means that the arrow points up, so the stroke goes towards larger y.
  const float way = arrow->scale.y < 0 ? 1 : -1;
  player.Begin(way > 0 ? "fold up" : "fold down");
  player.Drag(arrow->WorldPosition(), arrow->WorldPosition() + Vec2{0, way * kArrowStroke}, 400);
}

void PlayPourAndChurn(Player& player, const Recipe&) {
  const Obj material = Solid("material_");
  if (const Obj container = InvitingContainer()) {
    player.Begin("tap " + container->name);
    player.Tap(container->WorldPosition());
    player.Wait(0.4s);
  } else if (const Obj butter = Solid("block")) {
    player.Begin("slice the butter");
    // Cuts right through, from 110 above the butter to 110 below it.
    player.Drag(butter->WorldPosition() + Vec2{0, 110}, butter->WorldPosition() - Vec2{0, 110}, 250);
  } else if (const Obj saucer = Solid("saucer_")) {
    Carry(player, saucer, kBowl);
  } else if (const Obj spoon = Solid("resting_spoon")) {
    Carry(player, spoon, kBowl + Vec2{0, 70});
  } else if (const Obj arrow = Player::FirstShown("arrow"); arrow && Player::FirstShown("PourAndChurnFishGrill")) {
    // An arrow alone is not enough; the fish grill must be shown too.
    Fold(player, arrow);
  } else if (!material) {
    // The branches after this one rely on a material, so the missing one is dealt with first.
    player.Wait(0.2s);
  } else if (Player::FirstShown("GaugeBack", Player::Canvas())) {
    Stir(player);
  } else if (Solid("cell_")) {
    FillIceTray(player, material);
  } else if (const Obj painting = Player::FirstShown("painting")) {
    player.Begin("brush");
    player.Scribble(painting->GetVisual()->WorldBounds(), kBrushRows);
  } else {
    Carry(player, material, kAboveBowl);
  }
}

}  // namespace

void AddChurnGestures(GestureTable& gestures) { gestures["PourAndChurn"] = PlayPourAndChurn; }

}  // namespace dalomi
