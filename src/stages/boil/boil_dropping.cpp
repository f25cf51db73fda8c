// The steps in which something is carried to the pot, and the egg and the omelette.

#include "core/effects/shares_alpha.h"
#include "stages/boil/boil.h"

namespace dalomi {
namespace {

// Tap 1 plays the egg's animation "2" and tap 2 plays "3"; the third tap breaks it.
constexpr int kEggTaps = 3;
// The melted butter's deep, under whatever is sprinkled or stirred into the butter.
constexpr int kButterDeepOrder = 1;
// The finger's travel along the step's swipe direction that counts as a fold; exactly 150 is
// enough.
constexpr float kSwipeLength = 150;
// How far a plateful from the tray rises over everything while it is carried.
constexpr int kCarriedPlateRise = 100;

}  // namespace

void Boil::Pick(Obj material) {
  PlayEffectAgain("eff_catched");
  Game().ShowRightParticle(material->position, true, false, 0, false);
  _pickedTempObj = material;
  material->SetOrder(PICKLAYERORDER);
}

// A ladle or spatula comes to the finger wherever that is.
void Boil::TakeTool() {
  _pickedTempObj = _material;
  _material->SetOrder(PICKLAYERORDER);
}

// Something must be in hand, since the held object is used without a check. The exchange empties
// the hand and yields the object in one go.
void Boil::PutBack() { std::exchange(_pickedTempObj, nullptr)->position = _firstPos; }

void Boil::DropIntoPot() {
  if (Step().sizzles) LoopEffect("eff_19_oil");
  PlayEffect("eff_4_5");
  CelebrateInPot();
  CloseStep();
  _pickedTempObj = nullptr;
  // Butter takes its own way out: MeltButter fades the material instead of hiding it and calls
  // CompleteStep itself, so the code below must not run as well.
  if (Step().meltOrder) {
    StartRoutine(MeltButter());
    return;
  }
  _material->SetActive(false);
  AddPieces(Step().pieces);
  if (_omelette) FadeSkeleton(_omelette->Child("cooked"), 1, 2s);
  CompleteStep();
}

Routine Boil::MeltButter() {
  _material->position = kPotCentre;
  Tween::Fade(_material, 0, 2s);
  // On the stage rather than among the pot's contents, so that stirring fades the butter without turning it.
  _butter = NewObject("butter", Panel());
  _butter->position = kInPotPlace;
  for (const char* name : {"17_2_a_1", "17_2_a_2"}) {
    const Obj frame = NewSprite(name, MaterialSprite(name), _butter, {0, 0}, *Step().meltOrder);
    frame->SetAlpha(0);
    Tween::Fade(frame, 1, 2s);
    const Obj deep = NewSprite("deep", MaterialSprite(fmt::format("{}_deep", name)), frame, {0, 0}, kButterDeepOrder);
    deep->SetScale(1);
    deep->Add<SharesAlpha>();
  }
  // Not awaited, because the flicker goes on for as long as the butter exists, while the step ends
  // after 2.5 s, once the 2 s fades are over.
  StartRoutine(SpriteBoilAction(_butter));
  co_await Timer(2.5s);
  CompleteStep();
}

// Needs exactly the two frames as children 0 and 1. One is hidden whenever the other shows, and
// they swap every 0.2 s.
Routine Boil::SpriteBoilAction(Obj frames) {
  for (bool is_first = true; frames; is_first = !is_first) {
    frames->Child(0)->SetActive(is_first);
    frames->Child(1)->SetActive(!is_first);
    co_await Timer(0.2s);
  }
}

void Boil::DropToBoil() {
  PlayEffect("eff_4_5");
  // Touches stay locked through the whole boil; BoilWater unlocks them once the arrow is up.
  LockTouches();
  StopRoutine("HintBounce");
  _pickedTempObj = nullptr;
  _material->tag = "none";
  _material->SetActive(false);
  _boilSources = NewSprite("bag", MaterialSprite(Step().picture), Panel(), kPotCentre, kPieceOrder);
  Simmer(_boilSources);
  StartRoutine(BoilWater(7.5s));
}

// The bag drifts about until it is lifted out.
Routine Boil::BoilWater(Seconds time) {
  StartRoutine(Drift(_boilSources), kMotion);
  TurnBrothInto(Step().broth, time);
  // With 7.5 s each wait is 1.875 s, so the sound comes at 3.75 s and the last burst at 7.5 s. The
  // position is read afresh each time, so the bursts follow the drifting bag.
  for (int quarter = 1; quarter <= 4; ++quarter) {
    co_await Timer(time / 4);
    if (quarter == 2) PlayEffect("eff_fleni_fb_9");
    Burst(_boilSources->position);
  }
  Game().NarrPlay(0s);
  _arrowSpr = NewArrow(2, FromTop(819, 256));
  Tween::PunchPosition(_arrowSpr, {0, -20}, 0.75s, 0, 1).Loops(kForever);
  UnlockTouches();
}

Routine Boil::LiftOut() {
  const Obj bag = _boilSources;
  CloseStep();
  Destroy(std::exchange(_arrowSpr, nullptr));
  // Must come before the lift, or Drift would go on sending the bag to new spots in the pot while
  // it rises.
  StopRoutine(kMotion);
  TakeOutOfPot(bag);
  co_await Tween::MoveY(bag, bag->position.y + 250, 1.5s).Ease(OutBack);
  if (IsDish(GameMode::UhmukUdong)) PlayEffect("eff_down_jump");
  co_await Tween::Fade(bag, 0, 1s);
  Celebrate();
  CompleteStep();
}

// Home positions are stored in child order and looked up later by sibling index, so the tray's
// children must not be reordered or removed while the step runs.
void Boil::ShowTray() {
  _prop = Instantiate(Step().prop, Panel());
  _prop->name = "tray";
  _firstPosList.clear();
  for (const Obj item : _prop->Children()) {
    _firstPosList.push_back(item->position);
    Tween::Fade(item, 1, 1s);
  }
}

// The nearest, where the reach of two overlaps.
void Boil::PickFromTray() {
  if (_pickedTempObj) return;
  Obj nearest;
  // The reach shrinks to the distance of the best item so far. With a reach of 120, an item 90
  // away cuts it to 90, and one 100 away is then passed over.
  float reach = Step().reach > 0 ? Step().reach : PICKDISTANCE;
  for (const Obj item : _prop->Children()) {
    if (item->name == "complete" || !IsNear(item->position, reach)) continue;
    nearest = item;
    reach = Distance(TouchPos(), item->position);
  }
  if (!nearest) return;
  // Read before Pick, which overwrites the order. An item at order 12 is carried at 112, and
  // DropFromTray takes the 100 off again if it goes back.
  const int order = nearest->Order();
  Pick(nearest);
  nearest->SetOrder(order + kCarriedPlateRise);
}

void Boil::DropFromTray() {
  const Obj item = std::exchange(_pickedTempObj, nullptr);
  if (!IsNear(kPotCentre, COLLECTAREA)) {
    item->position = _firstPosList.at(item->SiblingIndex());
    item->SetOrder(item->Order() - kCarriedPlateRise);
    return;
  }
  // The name keeps PickFromTray from choosing the item again. It is hidden rather than destroyed
  // so that the other items keep their sibling indices, which also select their entry in the
  // step's tray list.
  item->name = "complete";
  item->SetActive(false);
  AddPieces(Step().tray.at(item->SiblingIndex()));
  PlayEffect("eff_4_5");
  Burst(TouchPos());
  if (++_MaterialSuccessCnt < std::ssize(Step().tray)) return;
  CloseStep();
  Cheer();
}

Routine Boil::TapEgg() {
  const bool breaks = ++_pourCnt == kEggTaps;
  // The breaking tap plays "4" in a frying pan and "5" in any other pot.
  _prop->Get<Skeleton>()->Play(0, breaks && !IsFryingPan() ? "5" : std::to_string(_pourCnt + 1), false);
  PlayEffectAgain("eff_4_egg_touch");
  if (!breaks) co_return;
  PlayEffect("eff_12_ddock");
  CloseStep();
  co_await Timer(1s);
  _prop->SetActive(false);
  if (Step().sizzles) LoopEffect("eff_19_oil");
  AddPieces(Step().pieces);
  const Vec2 area{600, 450};
  Celebrate(area, 0, 0);
  CompleteStep();
}

void Boil::ShowSwipeArrow() {
  // Any horizontal part makes the swipe sideways: the arrow is then turned by -90 and placed at
  // 359 instead of 209.
  const bool is_sideways = Step().swipe.x != 0;
  _arrowSpr = NewArrow(3, FromTop(820, is_sideways ? 359 : 209), is_sideways ? -90 : 0);
  _arrowSpr->SetAlpha(0);
  Tween::Fade(_arrowSpr, 1, 0.5s);
  Tween::PunchPosition(_arrowSpr, Step().swipe * 75.0F, 1s, 1, 1).Ease(is_sideways ? OutSine : InSine).Loops(kForever);
}

// The swipe is measured from where the spatula first came near the pan.
void Boil::DragToFold() {
  TakeTool();
  _arrowSpr->SetActive(true);
  _material->position = TouchPos();
  if (!_endTouchedPos && IsNear(kPotCentre, kToolArea)) {
    _arrowSpr->SetActive(false);
    _endTouchedPos = TouchPos();
  }
  // The dot product counts only travel along the swipe. For a swipe of {-1, 0}, going from x 400
  // to x 250 gives 150 and folds, whatever the finger did up or down.
  if (!_endTouchedPos || glm::dot(TouchPos() - *_endTouchedPos, Step().swipe) < kSwipeLength) return;
  PlayEffect("eff_3_5");
  StopEffect("eff_3_4");
  After(1.9s, [this] { PlayEffect(Laugh()); });
  SuccessAction();
}

// The omelette's animation has the filling in it, so the pieces can go.
void Boil::SuccessAction() {
  CloseStep();
  Tween::Fade(_material, 0, 0.5s);
  if (Step().foldHidesArrow) _arrowSpr->SetActive(false);
  _pieces->SetActive(false);
  _omelette->Child("raw")->SetActive(false);
  // One number serves as both track and animation name: track 2 plays "2". The fire's closing
  // animation starts when the fold ends, and the cheer waits for that in turn.
  const int track = Step().foldTrack;
  _omelette->Child("cooked")->Get<Skeleton>()->PlayAfresh(track, std::to_string(track), false).OnComplete([this] {
    _fireAnimation->PlayAfresh(3, "3", false).OnComplete([this] { Cheer(true); });
  });
}

}  // namespace dalomi
