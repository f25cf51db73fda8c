#include "playthrough/gestures/eat.h"

namespace dalomi {
namespace {

// Absent while the eater waits below the screen.
Obj SeatedEater() {
  const Obj eater = Player::FirstShown("eater");
  return eater && eater->WorldPosition().y > 0 ? eater : nullptr;
}

void Feed(Player& player, Vec2 food, Obj eater) {
  player.Begin("feed");
  player.Press(food);
  player.Step(6);
  player.MoveTo(eater->WorldPosition());
  player.Release();
  player.Wait(1.5s);
}

// Whether its pictures, from full to empty, have not reached the last.
bool HasFoodLeft(Obj container) { return !container->Child(container->ChildCount() - 1)->IsActiveSelf(); }

Obj FirstWithFood(std::string_view name) {
  const std::vector<Obj> shown = Player::AllShown(name);
  const auto found = std::ranges::find_if(shown, HasFoodLeft);
  return found == shown.end() ? nullptr : *found;
}

Obj FirstPiece() {
  for (const Obj piece : Player::Panel()->Children()) {
    if (piece->name.starts_with("piece_") && piece->IsActive() && SpriteOf(piece)) return piece;
  }
  return nullptr;
}

// The pizza cutter is held by its handle, so the finger keeps above the dots to bring the wheel onto them.
void CutAlong(Player& player, Obj guide) {
  player.Begin("cut");
  const Vec2 size = guide->Get<Image>()->size;
  const Vec2 half = guide->ToWorld().Direction(size.x > size.y ? Vec2{size.x / 2, 0} : Vec2{0, size.y / 2});
  const Obj tool = Player::Panel()->Child("knife");
  const Obj wheel = tool->FindChild("wheel");
  const Vec2 middle = guide->WorldPosition() + (wheel ? tool->WorldPosition() - wheel->WorldPosition() : Vec2{0, 0});
  player.Drag(middle - half, middle + half, Player::kHandSpeed / 2);
}

void TapFirstShown(Player& player, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const Obj object = Player::FirstShown(name);
    if (!object) continue;
    player.Begin(name);
    player.Tap(object->WorldPosition());
    player.Wait(0.6s);
    return;
  }
}

void PlayPlate(Player& player, const Recipe&) {
  if (const Obj eater = SeatedEater()) {
    const Obj piece = FirstPiece();
    const Obj food = piece ? piece : FirstWithFood("container");
    // With nothing on the table, the last bite is still in the hand.
    Feed(player, (food ? food : eater)->WorldPosition(), eater);
  } else if (const Obj guide = Player::FirstShown("dotLine", Player::Canvas())) {
    CutAlong(player, guide);
  } else {
    TapFirstShown(player, {"shaker", "egg", "pan"});
  }
}

void PlayBowl(Player& player, const Recipe&) {
  if (const Obj eater = SeatedEater()) {
    const Obj item = FirstWithFood("item");
    Feed(player, (item ? item : eater)->WorldPosition(), eater);
  } else {
    TapFirstShown(player, {"shaker"});
  }
}

}  // namespace

void AddEatGestures(GestureTable& gestures) {
  gestures["Eat_ttekbokki"] = PlayPlate;
  gestures["Eat_icecream"] = PlayBowl;
}

}  // namespace dalomi
