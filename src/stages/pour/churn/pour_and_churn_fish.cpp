// The grilled fish: vegetables from saucers, sauce from a spoon, and the foil folded over it all.

#include "stages/pour/churn/pour_and_churn.h"

namespace dalomi {
namespace {

constexpr float kSaucerReach = 50;
constexpr float kSpoonReach = 200;
constexpr float kSaucePerStep = 0.0075F;
constexpr float kSauceEnough = 0.85F;
constexpr const char* kSeasoningSound = "eff_26_seasoning";
constexpr float kFoldLength = 150;
constexpr float kArrowFromFish = 200;
constexpr float kArrowHop = 50;

}  // namespace

// The starting positions are stored in child order, so ReleaseTray can look one up by the piece's
// sibling index. The dishes must be set out first, since that is what creates the children read
// here.
void PourAndChurn::SetOutTray() {
  SetOutDishes();
  _firstPosList.clear();
  for (const Obj piece : _shapeBowl->Children()) _firstPosList.push_back(piece->position);
}

bool PourAndChurn::PressTray(Vec2 touch) {
  for (const Obj piece : _shapeBowl->Children()) {
    // The loop has no early exit, so the check on the held piece makes the first one within reach
    // win and skips the rest.
    if (_pickedTempObj || !piece->IsActiveSelf() || Distance(touch, piece->position) >= kSaucerReach) continue;
    ShowCatch(piece->position);
    piece->SetOrder(piece->Order() + PICKLAYERORDER);
    _pickedTempObj = piece;
  }
  return false;
}

void PourAndChurn::DragTray(Vec2 touch) {
  if (_pickedTempObj) _pickedTempObj->position = touch;
}

void PourAndChurn::ReleaseTray(Vec2 touch) {
  const Obj piece = std::exchange(_pickedTempObj, nullptr);
  if (!piece) return;
  const int index = piece->SiblingIndex();
  // A miss undoes PressTray: the piece goes back to its stored place, and its order drops by the
  // same amount that lifting it had added.
  if (!IsNearBowl(touch, kDropReach)) {
    Tween::Kill(piece);
    piece->SetScale(kPixelsPerUnit);
    piece->position = _firstPosList.at(index);
    return piece->SetOrder(piece->Order() - PICKLAYERORDER);
  }
  LockTouches();
  piece->name = "complete";
  piece->SetActive(false);
  // The sibling index picks the sprite and also sets the drawing order: piece 2 at sub-step 1 is
  // drawn at 2 + 1 + 3 = 6.
  AddToBowl(Step().pieces.at(index), index + _gameSubStep + 3);
  Burst(touch);
  // Used pieces are only hidden and remain children, so the child count stays the full number of
  // pieces to place.
  ++_doneCnt == _shapeBowl->ChildCount() ? CompleteWithLaugh() : UnlockAfter(1.5s);
}

void PourAndChurn::SetOutDishes() {
  _shapeBowl = NewPart(Step().shape);
  FadeIn(_shapeBowl);
  UnlockAfter(2s);
}

bool PourAndChurn::PressSpoon(Vec2 touch) {
  const Obj resting = _shapeBowl->Child("resting_spoon");
  if (Distance(touch, resting->position) >= PICKDISTANCE) return false;
  ShowCatch(_firstPos);
  resting->SetActive(false);
  _pickedTempObj = _shapeBowl->Child("spoon");
  _pickedTempObj->position = touch;
  _pickedTempObj->SetActive(true);
  return true;
}

void PourAndChurn::DragSpoon(Vec2 touch) {
  if (!_pickedTempObj) return;
  _pickedTempObj->position = touch;
  if (!IsNearBowl(touch, kSpoonReach)) return StopEffect(kSeasoningSound);
  const Obj sauce = _shapeBowl->Child("sauce");
  // Each call over the bowl adds 0.0075, so a sauce that starts transparent needs 114 calls to
  // pass 0.85. The closing tween covers the rest.
  if (sauce->Alpha() < kSauceEnough) {
    LoopEffect(kSeasoningSound);
    return sauce->SetAlpha(sauce->Alpha() + kSaucePerStep);
  }
  StopEffect(kSeasoningSound);
  _pickedTempObj->SetActive(false);
  FadeAway(_shapeBowl->Child("sauce_bowl"), 0.5s);
  Tween::Fade(sauce, 1, 0.5s);
  Sparkle(kWideSparkle, kMixingPoint);
  // With the rest of the food, it goes when the foil takes over.
  sauce->SetParent(_sourcesPanel);
  CompleteWithLaugh();
}

// The sauce keeps the alpha it has reached, so the next hold carries on from there.
void PourAndChurn::ReleaseSpoon(Vec2) {
  if (!_pickedTempObj) return;
  std::exchange(_pickedTempObj, nullptr)->SetActive(false);
  StopEffect(kSeasoningSound);
  _shapeBowl->Child("resting_spoon")->SetActive(true);
}

// HoilStep creates the arrow, so it has to run before the arrow can be made transparent and faded
// in. It still reads the position of the hidden bowl.
void PourAndChurn::SetOutFoil() {
  _shapeBowl = NewPart(Step().shape);
  _sourcesPanel->SetActive(false);
  _bowl->SetActive(false);
  UnlockAfter(1s);
  HoilStep();
  _arrowSpr->SetAlpha(0);
  Tween::Fade(_arrowSpr, 1, 2s);
}

// The arrow hops on the flap that is to be folded next, pointing the way.
void PourAndChurn::HoilStep() {
  // For the first fold the arrow starts 200 below the bowl and hops up by 50; for the second it
  // starts 200 above and hops down.
  const float way = _doneCnt == 0 ? 1 : -1;
  _arrowSpr = NewArrow(3, _bowl->position - Vec2{0, way * kArrowFromFish});
  _arrowSpr->scale.y *= -way;
  Tween::Jump(_arrowSpr, _arrowSpr->position, way * kArrowHop, 1, 1.05s).Loops(kForever);
}

void PourAndChurn::DragFoil(Vec2 touch) {
  if (!_beginTouchPos) _beginTouchPos = touch;
  const float rise = touch.y - _beginTouchPos->y;
  // The first fold needs an upward stroke and the second a downward one: from y = 400 the finger
  // must pass 550, then 250.
  if ((_doneCnt == 0 ? rise : -rise) <= kFoldLength) return;
  PlayEffect("eff_27_tinfoil");
  LockTouches();
  Destroy(_arrowSpr);
  const auto foil = _shapeBowl->Get<Skeleton>();
  foil->PlayAfresh(0, std::to_string(++_doneCnt), false);
  if (_doneCnt == 2) {
    foil->Queue(0, "3", false, 0.5s);
    return CompleteWithPraise();
  }
  Sparkle(kWideSparkle, kMixingPoint);
  After(1.5s, [this] {
    HoilStep();
    UnlockTouches();
  });
}

// Each stroke is measured from its own start, so two strokes of 100 do not add up to a fold.
void PourAndChurn::ReleaseFoil(Vec2) { _beginTouchPos.reset(); }

}  // namespace dalomi
