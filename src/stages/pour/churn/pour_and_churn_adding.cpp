// Ingredients that are tapped in, dropped in, or sliced over the bowl.

#include "stages/pour/churn/pour_and_churn.h"

namespace dalomi {
namespace {

constexpr float kContainerTapReach = 150;
constexpr float kBowlTapReach = 220;
constexpr int kTapsToCrack = 3;
constexpr float kTuckedScale = 90;
constexpr int kTuckedOrder = 5;
constexpr int kDroppedOrder = 3;

constexpr std::array<Vec2, 3> kButterCutPoints{{{1029, 580}, {1029, 509}, {1029, 424}}};
constexpr float kButterCutReach = 80;
constexpr float kSliceFallsTo = 385;
constexpr Vec2 kSliceRestsAt{865, 350};

// The number is the sub-step, not the tap, so the default sound differs between ingredients:
// sub-step 1 gives eff_4_2, 2 gives eff_4_3 and later ones eff_4_4. An egg ignores the step's own
// sound.
std::string TapSound(const PourStep& step, int number) {
  if (step.IsEgg()) return "eff_4_egg_touch";
  return step.sound.value_or(number == 1 ? "eff_4_2" : number == 2 ? "eff_4_3" : "eff_4_4");
}

}  // namespace

void PourAndChurn::SetOutTap() { SwapMaterialFor(&PourAndChurn::ShowTapContainer); }

void PourAndChurn::ShowTapContainer() {
  _materialAnimation = NewPart(Step().container);
  PlayIdle(_materialAnimation->Get<Skeleton>());
  _materialAnimation->SetAlpha(0);
  FadeSkeleton(_materialAnimation, 1, 1s);
}

bool PourAndChurn::PressTap(Vec2 touch) {
  const bool is_on_container = Distance(touch, _materialAnimation->position) < kContainerTapReach;
  // Taps are refused while the last one still plays. AnimateAction clears the flag, except after
  // an egg's crack, when NextMaterial does.
  if (_isActing || !(is_on_container || IsNearBowl(touch, kBowlTapReach))) return false;
  PlayEffectAgain(TapSound(Step(), _gameSubStep));
  _isActing = true;
  ++_doneCnt;
  // NextMaterial does not reset this count, so later helpings lie above earlier ones. It starts at
  // 2, which puts the first helping at order 3. An egg's taps raise it too, although only the
  // third adds anything.
  ++_sortOrderCnt;
  AnimateAction();
  if (!Step().IsEgg() || _doneCnt == kTapsToCrack) AddHelping();
  // An egg's pour size has to be 3. With fewer taps the step would close before the egg is added,
  // and with more it could never close, because the crack leaves _isActing set.
  if (_doneCnt < Game()._pourSize.at(_gameSubStep)) return false;
  LockTouches();
  StartRoutine(FinishTapping());
  return true;
}

// An egg takes the next tap almost at once; anything else, when it has tipped back.
void PourAndChurn::AnimateAction() {
  const auto skeleton = _materialAnimation->Get<Skeleton>();
  if (!Step().IsEgg()) {
    skeleton->PlayAfresh(2, "2", false).OnComplete([this, skeleton] {
      _isActing = false;
      PlayIdle(skeleton);
    });
  } else if (const int next = _doneCnt + 1; _doneCnt < kTapsToCrack) {
    skeleton->PlayAfresh(next, std::to_string(next), false);
    After(0.1s, [this] { _isActing = false; });
  } else {
    PlayEffect("eff_12_ddock");
    skeleton->PlayAfresh(next, Step().crack, false);
  }
}

void PourAndChurn::AddHelping() {
  // The picture's name ends in the tap count, so an egg, added on its third tap, uses the one
  // numbered 3.
  const Obj helping = AddToBowl(Step().food + std::to_string(_doneCnt), Step().tucked ? kTuckedOrder : _sortOrderCnt);
  helping->position.y = Step().lift;
  if (Step().tucked) helping->SetScale(kTuckedScale);
  helping->SetAlpha(0);
  Tween::Fade(helping, 1, 1s).Delay(Step().landsAfter);
  After(1s, [this] { Game().ShowRightParticle(kMixingPoint, false, false, _play.icy ? 0 : 1, _play.icy); });
}

Routine PourAndChurn::FinishTapping() {
  // NextMaterial falls due about when the last wait here ends, and its set-out may put another
  // container in _materialAnimation. The copy makes sure that the old one is hidden.
  const Obj container = _materialAnimation;
  co_await (Step().IsEgg() ? 1.0s : 1.5s);
  CelebrateAddition();
  FadeSkeleton(container, 0, 1s);
  CompleteWithLaugh();
  co_await 1s;
  container->SetActive(false);
}

void PourAndChurn::SetOutDrop() { UnlockAfter(2s); }

void PourAndChurn::DragDrop(Vec2 touch) {
  if (!_pickedTempObj) return;
  _pickedTempObj->position = touch;
  SetPulsing(IsNearBowl(touch, kDropReach));
}

void PourAndChurn::SetPulsing(bool is_pulsing) {
  // While the item stays over the bowl this returns early, or each movement would restart the
  // pulse.
  if (std::exchange(_isActing, is_pulsing) && is_pulsing) return;
  Tween::Kill(_pickedTempObj);
  // A pulse that is cut short leaves the item at some size in mid-swing, so its scale is set back
  // after the kill.
  _pickedTempObj->SetScale(kPixelsPerUnit);
  if (is_pulsing) Tween::PunchScale(_pickedTempObj, {10, 10}, 0.75s, 0, 1).Ease(OutSine).Loops(kForever);
}

void PourAndChurn::ReleaseDrop(Vec2 touch) {
  if (!_pickedTempObj) return;
  if (!IsNearBowl(touch, kDropReach)) {
    SetPulsing(false);
    return PutBack();
  }
  // The handle still refers to the destroyed item. CompleteWithLaugh locks touches, which keeps
  // further drags away from it.
  Destroy(_pickedTempObj);
  AddToBowl(Step().food, Step().order.value_or(kDroppedOrder));
  if (Step().laysFirstMix) Contents(kFirstMix)->SetAlpha(1);
  Sparkle(kWideSparkle, _bowl->position, 1);
  CompleteWithLaugh();
}

void PourAndChurn::SetOutButter() { SwapMaterialFor(&PourAndChurn::ShowButter); }

void PourAndChurn::ShowButter() {
  UnlockTouches();
  _shapeBowl = NewPart("ButterSlice");
  FadeIn(_shapeBowl);
  NewSequence().Wait(2s).Append(Tween::Fill(_shapeBowl->Child("canvas/guide"), 0, 1s)).Wait(0.75s).Loops(kForever);
}

bool PourAndChurn::PressButter(Vec2 touch) {
  const Obj knife = _shapeBowl->Child("knife");
  knife->position = touch;
  knife->SetActive(true);
  return false;
}

void PourAndChurn::DragButter(Vec2 touch) {
  _shapeBowl->Child("knife")->position = touch;
  // Marks add up in any order within one stroke, and ReleaseButter wipes them. Reaches overlap: a
  // finger at (1029, 545) is 35 and 36 from the first two points and marks both, and one at (1029,
  // 470) marks the last two.
  for (std::size_t i = 0; i < kButterCutPoints.size(); ++i)
    _isCollect[i] |= Distance(touch, kButterCutPoints[i]) < kButterCutReach;
  if (std::ranges::count(_isCollect, false) > 0 || std::exchange(_isButterSliceClear, true)) return;
  StartRoutine(DropButterSlice());
}

void PourAndChurn::ReleaseButter(Vec2) {
  _shapeBowl->Child("knife")->SetActive(false);
  _isCollect.fill(false);
}

Routine PourAndChurn::DropButterSlice() {
  PlayEffect("eff_4_butter");
  LockTouches();
  const Obj slice = _shapeBowl->Child("slice");
  // The board is hidden at the end, so the slice has to leave it first to stay visible in the
  // bowl.
  slice->SetParent(_sourcesPanel);
  for (const char* part : {"knife", "block", "canvas/guide"}) FadeAway(_shapeBowl->Child(part), 1s);
  Tween::MoveWorld(slice, {slice->WorldPosition().x, kSliceFallsTo}, 1s).Ease(InFlash);
  // Resumes just before the 1s fall ends, so the slice turns and slides on without stopping.
  co_await 0.95s;
  Tween::Rotate(slice, 90, 2s);
  co_await Tween::MoveWorld(slice, kSliceRestsAt, 2s).Ease(InFlash);
  _shapeBowl->SetActive(false);
  Sparkle(kWideSparkle, kMixingPoint);
  CompleteWithLaugh();
}

}  // namespace dalomi
