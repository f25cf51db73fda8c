/*
 * Plays the pot and grill stages, making a move that suits what the panel shows at each call.
 * PlayPot passes the water variant to PlayWaterPot; otherwise it takes a material that is set out,
 * looks up its step in the dish's content, and lets UseMaterial choose the movement by that step's
 * style. Nothing is remembered between calls, so the order of the tests decides what is done
 * first.
 */
#include "playthrough/gestures.h"

namespace dalomi {
namespace {

Vec2 Pot() { return Player::Panel()->Child("pot")->WorldPosition(); }

// The jug comes before the knob, and the knob before the raw food. The strainer is a target only
// while its x is less than the design width, so not while it is still off to the right.
void PlayWaterPot(Player& player) {
  const Obj knob = Player::FirstShown("knob");
  const Obj strainer = Player::FirstShown("strainer");
  if (const Obj jug = Player::FirstShown("jug")) {
    player.Hold(jug->WorldPosition(), 2s);
  } else if (Player::FirstShown("arrow_2")) {
    player.Hold(knob->WorldPosition(), 2.2s);
  } else if (const Obj raw = Player::FirstShown("raw"); raw && player.IsPulsing(raw->Parent())) {
    player.Tap(raw->WorldPosition());
  } else if (Player::FirstShown("arrow_3") && strainer->WorldPosition().x < kDesignSize.x) {
    player.Drag(Pot(), strainer->WorldPosition());
  }
}

// The recipe says what is done with the material that is set out.
Data StepOf(Obj material, const Recipe& recipe) {
  // The number in the name is the index of the step: "material_3" reads step 3.
  const int step = std::stoi(material->name.substr(material->name.find('_') + 1));
  return Content::Require("dishes/" +
                          PlanOf(recipe.dish).name)[recipe.plan.isSecondPlay ? "secondPot" : "pot"]["steps"][step];
}

// Tries the material by moving the finger 130 to the right. If it came along it is within 80 of
// the finger; if it stayed, it is too far away and the finger is lifted. On true the finger is
// still down, and the caller must release it.
bool HasFollowed(Player& player, Obj material) {
  player.Press(material->WorldPosition());
  player.MoveTo(player.FingerPosition() + Vec2{130, 0});
  if (Distance(material->WorldPosition(), player.FingerPosition()) < 80) return true;
  player.Release();
  return false;
}

void Pour(Player& player) {
  player.MoveTo(Pot() + Vec2{-45, 190});
  // Ends when no pouring is shown, or after 6 s.
  player.WaitUntil([] { return !Player::FirstShown("pouring"); }, 6s);
}

void Stir(Player& player, Obj ladle) {
  constexpr float kRadius = 95;
  player.MoveTo(Pot() - Vec2{kRadius, 0});
  // The circle starts at pi, the left side, where the finger already is. Each slide covers 0.08 x
  // 95, about 7.6 units. The bound of 40 pi allows some 19 turns if the ladle never disappears.
  for (float angle = kPi; Player::IsShown(ladle) && angle < 40 * kPi; angle += 0.08F)
    player.Slide(Pot() + Vec2{std::cos(angle), std::sin(angle)} * kRadius);
}

// Through one piece after another, and back across the middle.
void Fry(Player& player, Obj spatula) {
  for (int sweep = 0; Player::IsShown(spatula) && sweep < 200; ++sweep) {
    const std::vector<Obj> pieces = Player::AllShown("multi");
    // Read afresh on each sweep, as the pieces can move. For a piece 100 to the right of the pot,
    // the way back ends about 50 to its left, shifted by up to 60 on each axis.
    const Vec2 piece = pieces[sweep % pieces.size()]->WorldPosition();
    player.MoveTo(piece);
    player.MoveTo(Pot() - (piece - Pot()) * 0.5F + Vec2{player.Random(-60, 60), player.Random(-60, 60)});
  }
}

void UseMaterial(Player& player, Obj material, const Data& step) {
  const auto style = step["style"].As<std::string>();
  // Seasoning and egg return before HasFollowed, so the finger is not pressed for them. For other
  // styles a failed try has already released it.
  if (style == "season" || style == "egg" || !HasFollowed(player, material)) return;
  if (style == "pour") {
    Pour(player);
  } else if (style == "stir") {
    Stir(player, material);
  } else if (style == "fry") {
    Fry(player, material);
  } else if (style == "fold") {
    player.MoveTo(Pot());
    player.MoveTo(Pot() + step["swipe"].As<Vec2>() * 200.0F);
  } else {
    player.MoveTo(Pot());
  }
  player.Release();
}

void PlayPot(Player& player, const Recipe& recipe) {
  if (recipe.plan.variant == SubGameType::Boil_One) return PlayWaterPot(player);
  const std::vector<Obj> materials = Player::AllShown("material_");
  if (const Obj plate = Player::FirstShown("plate"); plate && plate->position.x < kDesignSize.x) player.Begin("plate");
  if (const Obj item = Player::FirstShown("item_")) {
    player.Drag(item->WorldPosition(), Pot());
  } else if (!materials.empty()) {
    // Both the movement and its step use the last material shown, so the two must stay in
    // agreement.
    UseMaterial(player, materials.back(), StepOf(materials.back(), recipe));
  } else if (Player::FirstShown("arrow_2")) {
    player.Tap(Player::FirstShown("bag")->WorldPosition());
  } else if (const Obj prop = Player::FirstShown("prop")) {
    player.Tap(prop->WorldPosition());
    player.Wait(0.3s);
  }
}

void PlayGrill(Player& player, const Recipe&) {
  if (const Obj prop = Player::FirstShown("prop")) {
    player.Tap(prop->WorldPosition());
  } else if (Player::FirstShown("arrow_3")) {
    player.Tap(Player::FirstShown("spoon")->WorldPosition());
  } else if (const Obj mould = Player::FirstShown("mould_"); player.IsPulsing(mould)) {
    player.Tap(mould->WorldPosition());
  }
}

}  // namespace

// The keys must equal the class names that the run reads from the stage's component.
void AddBoilGestures(GestureTable& gestures) {
  gestures["Boil"] = PlayPot;
  gestures["Boil_FishBread"] = PlayGrill;
}

}  // namespace dalomi
