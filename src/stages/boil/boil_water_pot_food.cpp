// The water pot's food: dropped in, cooked, and the noodles strained.

#include "stages/boil/boil.h"

namespace dalomi {
namespace {

using Kind = WaterPotRecipe::Kind;

constexpr int kCarriedOrder = 150;
// TurnKnobOff gives the water this order.
constexpr int kStillWaterOrder = 40;
constexpr float kStrainerArrowLength = 4;
constexpr Vec2 kStrainerPlace = FromTop(1138, 644);
constexpr Vec2 kStrainerAway{1436, -178};

}  // namespace

Routine Boil::OfferFood() {
  _food->SetActive(true);
  co_await Tween::Fade(_food->Child(0), 1, 1s);
  // This pulse has no end of its own; CookFood kills it when the food is taken.
  Tween::PunchScale(_food, {10, 10}, 1s, 1, 0).Loops(kForever);
  UnlockTouches();
  // A tick a second calls the child, from a second on, until the food is taken.
  for (co_await Timer(1s); _food->tag != "Finish"; co_await Timer(1s)) PlayEffect("eff_1_1");
}

Routine Boil::CookFood() {
  const bool is_egg = _waterRecipe.kind == Kind::Egg;
  // The tag is set first because two others watch it: HoldWaterPot, so as not to cook twice, and
  // the ticking loop in OfferFood, which ends on it.
  _food->tag = "Finish";
  PlayEffect("eff_3_3");
  Tween::Kill(_food);
  // The pulse may have been killed halfway, so the food is brought back to its full size.
  Tween::Scale(_food, 100, 0.1s);
  Game()._mainCharacter->PlayAfresh(3, "3", true);
  const auto burst = [this] { Burst(_food->position); };
  // The sparkles come after 2, 4 and 6 seconds for an egg, and after 2.5, 5 and 7 for the rest.
  // BoilComplete is due at 5 and 7 seconds, so the egg's last sparkle comes after it.
  const Seconds gap = is_egg ? 2s : 2.5s;
  NewSequence()
      .Wait(gap)
      .Call(burst)
      .Wait(gap)
      .Call(burst)
      .Call([] { PlayEffect("eff_fleni_fb_9"); })
      .Wait(2s)
      .Call(burst);
  Invoke("BoilComplete", is_egg ? 5s : 7s, [this] { BoilComplete(); });
  // The banner's height shortens the fall: from 500, a fall of 372 with a banner of 50 ends at
  // 178. The food starts to float only after it has landed.
  co_await Tween::MoveY(_food, _food->position.y - _waterRecipe.fall + Util::getInstance()._bannerHeight, 1.4s);

  if (is_egg) {
    _food->Child(0)->SetOrder(_food->Child(0)->Order() - 1);
    Simmer(_food);
    StartRoutine(Drift(_food), kMotion);
  } else if (_waterRecipe.kind == Kind::Noodles) {
    co_await SoftenNoodles();
  } else {
    Tween::Fade(_food->Child(0), 0, 1s);
    // Each piece gets a routine of its own, so they all soften at the same time.
    for (const Obj piece : _food->Child(1)->Children()) StartRoutine(SoftenPiece(piece));
  }
}

Routine Boil::SoftenNoodles() {
  for (int state = 1; state < _food->ChildCount(); ++state) {
    // Every change is quicker than the one before: 1, 0.75, then 0.5 seconds. A fifth one would be
    // left with no time at all.
    const Seconds time(1.25F - 0.25F * static_cast<float>(state));
    Tween::Fade(_food->Child(state - 1), 0, time);
    co_await Tween::Fade(_food->Child(state), 1, time);
  }
  // Only the "cooked" child floats, not the whole food, so CarryNoodles has to take that same
  // child out of the pot.
  Simmer(_food->Child("cooked"));
}

Routine Boil::SoftenPiece(Obj piece) {
  Simmer(piece);
  if (!_waterRecipe.ripening.empty()) {
    co_await Tween::Fade(piece, 1, 1s);
    Tween::Fade(piece, 0, 6s);
    for (int look = 0; look < std::ssize(_waterRecipe.ripening); ++look)
      Tween::Fade(piece->Child(look), 1, _waterRecipe.ripening[look]);
    co_return;
  }
  co_await Tween::Fade(Coat(piece, 0), 1, 1s);
  // The cooked coat is switched on only when the raw one covers it fully, so it does not show
  // until the raw one fades.
  Coat(piece, 1)->SetAlpha(1);
  Tween::Fade(Coat(piece, 0), 0, 6s);
}

void Boil::Simmer(Obj food) {
  constexpr float kSimmerBob = 30;
  MakeBuoyant(food, Collider::Shape::OfSprite(food->GetInChildren<SpriteRenderer>()->Owner()));
  KeepInPot(food);
  // Both routines bear the name kMotion, by which CarryNoodles stops them.
  StartRoutine(Bob(food, kSimmerBob), kMotion);
  StartRoutine(RotateAction(food, Pieces::Rock::Lively), kMotion);
}

void Boil::BoilComplete() {
  constexpr int kSteamRounds = 2;
  LockTouches();
  _smokeAnimation->PlayAfresh(2, "2", true).OnComplete([this](const Skeleton::Completion& round) {
    // The animation loops and reports each round, but only the second one counts, so the step is
    // cheered once. Rounding allows for a report that comes slightly late: 3.02 seconds into
    // rounds of 1.5 still gives 2.
    if (std::lround(round.trackTime / round.length) != kSteamRounds) return;
    Burst(_food->position);
    Cheer(false);
  });
}

void Boil::TurnKnobOff() {
  PlayEffect("eff_card_touchdown");
  LockTouches();
  _arrowSpr->SetActive(false);
  Tween::Rotate(_handleSpr, 0, 1s, Turn::Full).OnComplete([this] {
    _waterAnimation->SetActive(false);
    // The still water comes back over what was cooked in it.
    _waterSpr->SetOrder(kStillWaterOrder);
    _waterSpr->SetActive(true);
    StopEffect("eff_3_4");
  });
  _fireAnimation->PlayAfresh(3, "3", false).OnComplete([this] {
    _smokeAnimation->PlayAfresh(1, "1", true);
    // The argument is true where turning off the fire ends the stage. Noodles still have to be
    // strained, so their true comes from PutNoodlesDown.
    Cheer(_waterRecipe.kind != Kind::Noodles);
  });
}

Routine Boil::OfferStrainer() {
  co_await Tween::Move(_toolSpr, kStrainerPlace, 0.75s);
  _arrowSpr = NewArrow(3, kPotCentre + Vec2{140, -100}, 50);
  _arrowSpr->SetOrder(kCarriedOrder);
  // Its shaft stretches all the way from the pot to the strainer.
  const auto arrow = _arrowSpr->Get<SpriteRenderer>();
  arrow->slicedSize = Vec2{arrow->sprite->Size().x / kPixelsPerUnit, kStrainerArrowLength};
  _arrowSpr->SetAlpha(0);
  // Two blinks take 2 x 1.5 = 3 seconds, so each round is over half a second before the next
  // begins.
  InvokeRepeating("FadeAction", 0s, 3.5s, [this] { FadeAction(); });
  UnlockTouches();
}

void Boil::FadeAction() {
  // The timer goes on while the noodles are carried, but starts no new blinking. One already under
  // way is killed in CarryNoodles.
  if (_pickedTempObj) return;
  _FadeSequence = NewSequence();
  for (int blink = 0; blink < 2; ++blink)
    _FadeSequence.Append(Tween::Fade(_arrowSpr, 1, 0.5s)).Append(Tween::Fade(_arrowSpr, 0, 1s));
}

void Boil::CarryNoodles() {
  if (!_pickedTempObj && IsNear(_food->position, kNoodleReach)) {
    const Obj cooked = _food->Child("cooked");
    StopRoutine(kMotion);
    TakeOutOfPot(cooked);
    // The cooked noodles have drifted inside their parent; bringing them back to its middle puts
    // them under the finger.
    Tween::Move(cooked, {0, 0}, 0.1s);
    cooked->SetOrder(kCarriedOrder);
    _pickedTempObj = _food;
    _FadeSequence.Kill();
    _arrowSpr->SetAlpha(0);
  }
  if (_pickedTempObj) _food->position = TouchPos();
}

Routine Boil::PutNoodlesDown() {
  const Obj cooked = _food->Child("cooked");
  _pickedTempObj = nullptr;
  // Noodles let go anywhere else return to the pot and simmer again, ready for another try. The
  // arrow's timer is left running, so it blinks for them once more.
  if (!IsNear(_toolSpr->position, kNoodleReach)) {
    _food->position = kPotCentre;
    cooked->SetOrder(kPieceOrder);
    Simmer(cooked);
    co_return;
  }
  CancelInvoke("FadeAction");
  Burst(_toolSpr->position);
  LockTouches();
  // The parent changes first, so that the position and scale below are counted from the strainer's
  // seat. From then on the noodles move with the strainer.
  _food->SetParent(_toolSpr->Child("seat"));
  _food->position = Vec2(0);
  _food->SetScale(1);
  cooked->SetOrder(_toolSpr->Order());
  co_await Timer(0.5s);
  co_await Tween::Move(_toolSpr, kStrainerAway, 0.75s);
  Cheer(true);
}

}  // namespace dalomi
