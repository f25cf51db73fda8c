/*
 * Turns random draws into one short burst of touches and then tidies up after it. One draw picks
 * the kind of burst, and bursts aim either at a visual in the panel or anywhere. The burst stops
 * early once a popup is open, and at the end the finger is lifted and the popup answered, so the
 * caller can go on playing.
 */
#include "playthrough/toddler.h"

namespace dalomi {
namespace {

bool IsPaused() { return static_cast<bool>(FindWithTag("Popup")); }

// Half of its touches fall on something in the stage.
Vec2 WildPoint(Player& player) {
  const Obj panel = Player::Panel();
  const auto visuals = panel && player.Random(0, 1) < 0.5F ? panel->GetAll<Visual>() : std::vector<Handle<Visual>>{};
  if (visuals.empty()) return player.RandomPoint();
  // Taking 0.01 off the upper bound keeps the index in range: with 3 visuals the draw ends at
  // 2.99, which truncates to 2.
  const Vec2 at =
      Player::SeenAt(visuals[static_cast<int>(player.Random(0, static_cast<float>(visuals.size()) - 0.01F))]->Owner());
  return Rect{{0, 0}, kDesignSize}.Contains(at) ? at : player.RandomPoint();
}

// It stops once it has hit the pause button, since one more wild tap could leave the dish.
template <class Touch>
void Repeat(Player& player, Touch touch) {
  // A draw of 2.5 gives three touches, at 2.5, 1.5 and 0.5.
  for (float left = player.Random(1, 8); left > 0 && !IsPaused(); --left) touch();
}

void Scrawl(Player& player) {
  if (!player.IsDown()) player.Press(WildPoint(player));
  Repeat(player, [&] { player.MoveTo(WildPoint(player), player.Random(500, 3000)); });
}

void Pause(Player& player) {
  player.BackKey();
  player.Wait(Seconds(player.Random(0, 1)));
  player.Release();
  if (IsPaused() && player.Random(0, 1) < 0.5F) player.BackKey();
}

}  // namespace

void MakeMischief(Player& player) {
  const float whim = player.Random(0, 100);
  if (whim < 22) {
    Repeat(player, [&] { player.Tap(WildPoint(player)); });
  } else if (whim < 40) {
    Repeat(player, [&] { player.Flick(WildPoint(player)); });
  } else if (whim < 52) {
    // The finger's position is captured once, so the whole run of flicks starts from the same
    // spot.
    Repeat(player, [&player, at = player.FingerPosition()] { player.Flick(at); });
  } else if (whim < 72) {
    Scrawl(player);
  } else if (whim < 84) {
    Pause(player);
  } else if (whim < 90) {
    player.Release();
    player.Wait(Seconds(player.Random(3, 12)));
  }
  // A draw of 90 or more matches no branch and comes straight here, so it only lifts the finger.
  player.Release();
  CarryOn(player);
}

void CarryOn(Player& player) {
  while (const Obj popup = FindWithTag("Popup")) player.Tap(popup->Child("no")->WorldPosition());
}

}  // namespace dalomi
