// Pushing sticks into fish cakes and sausages, and rolling the sausages in dough. A set's children are its foods and
// then their sticks.

#include "stages/cut/cut.h"

namespace dalomi {
namespace {

// Also the index of the first stick in the set: with two foods, the sticks are children 2 and 3.
constexpr int kSkewers = 2;
constexpr int kSausages = 3;
constexpr std::array<Vec2, kSkewers> kSkewerArrows = {FromTop(648, 565), FromTop(979, 565)};
constexpr float kSkewerDrawnBack = FromTop(0, 935).y;
constexpr float kSkewerStarted = FromTop(0, 730).y;
constexpr float kSkewerHome = FromTop(0, 391).y;
constexpr float kSausageStickHome = FromTop(0, 491).y;
constexpr Vec2 kSausageArrowOffset{-100, -170};
constexpr Vec2 kRollStart{505, 305};
constexpr float kRollEnd = 1150;
constexpr Vec2 kUpwards{0, 50};
constexpr Vec2 kRightwards{50, 0};
constexpr const char* kPierceSound = "eff_10_in";
constexpr const char* kRollSound = "eff_24_mayo";

void Quiver(Obj food) { Tween::ShakeScale(food, {3, 3}, 0.75s, 7, 90); }

void FadeAll(const std::vector<Obj>& objects, float alpha) {
  for (const Obj object : objects) Tween::Fade(object, alpha, 0.5s);
}

}  // namespace

void Cut::UhmukStickMake() {
  Game().NarrPlay(0s);
  _stickSet = Instantiate("Prefab/Cut/UhmukStickMake", Panel());
  FadeAll(_stickSet->Children(), 1);
  _arrowSpr = NewArrow(3, kSkewerArrows.front());
  _arrowSpr->scale.y *= -1;
  BounceArrow(kUpwards);
}

// A skewer takes two swipes, and _stickUp tells which one is due: the first starts the stick, the
// second drives it home. A swipe that is not longer than kSwipeLength changes nothing.
void Cut::PushSkewer() {
  if (Swipe().y <= kSwipeLength) return;
  PlayEffect(kPierceSound);
  HideArrow();
  // Locked until the routine is through, as another swipe would start a second routine on the same
  // stick.
  LockTouches();
  StartRoutine(_stickUp ? StickUpAction() : StartSkewer());
}

Routine Cut::StartSkewer() {
  const Obj stick = _stickSet->Child(kSkewers + _stickCnt);
  co_await Tween::MoveY(stick, kSkewerDrawnBack, 0.4s);
  Quiver(_stickSet->Child(_stickCnt));
  co_await Tween::MoveY(stick, kSkewerStarted, 0.75s).Ease(InFlash);
  // Set only once the stick has come to rest, and before touches open, so the next swipe finds the
  // right half.
  _stickUp = true;
  UnlockTouches();
  // Raised relative to where it was. StickUpAction later gives it a fixed position for the next
  // stick, so these raises do not add up.
  _arrowSpr->position.y += 250;
  BounceArrow(kUpwards);
}

Routine Cut::StickUpAction() {
  const Obj stick = _stickSet->Child(kSkewers + _stickCnt);
  Quiver(_stickSet->Child(_stickCnt));
  co_await Tween::MoveY(stick, kSkewerHome, 1s).Ease(InFlash);
  _stickUp = false;
  Burst(stick->position);
  // The count is raised before the test: after the first stick it is 1, which shows child 3, and
  // after the second it is 2, which ends the stage with touches still locked.
  if (++_stickCnt == kSkewers) {
    Cheer(true);
    PlayEffect("eff_success");
    EndStage();
    co_return;
  }
  _stickSet->Child(kSkewers + _stickCnt)->SetActive(true);
  UnlockTouches();
  _arrowSpr->position = kSkewerArrows[_stickCnt];
  BounceArrow(kUpwards);
}

void Cut::SausageStickMake() {
  _stickSet = Instantiate("Prefab/Cut/SausageStickMake", Panel());
  _arrowSpr = NewArrow(3, {0, 0});
  _arrowSpr->scale.y *= -1;
  PointAtSausage();
}

void Cut::PointAtSausage() {
  _arrowSpr->position = _stickSet->Child(_stickCnt)->position + kSausageArrowOffset;
  BounceArrow(kUpwards);
}

void Cut::PushSausage() {
  // The powder object exists only in the second half of the step, so it decides whether a swipe is
  // measured across, for rolling, or upwards, for pushing in a stick.
  if ((_sausagePowderObj ? Swipe().x : Swipe().y) <= kSwipeLength) return;
  HideArrow();
  LockTouches();
  StartRoutine(_sausagePowderObj ? SausageRolling() : SkewerSausage());
}

Routine Cut::SkewerSausage() {
  const Obj sausage = _stickSet->Child(_stickCnt);
  const Obj stick = _stickSet->Child(kSausages + _stickCnt);
  PlayEffect(kPierceSound);
  // Delayed so that the sausage quivers during the one-second push and not at its start.
  After(0.4s, [sausage] { Quiver(sausage); });
  co_await Tween::MoveY(stick, kSausageStickHome, 1s).Ease(InFlash);
  // Child 0 stands in for the sausage and its separate stick from here on; SausagePowder later
  // fades out this same child.
  sausage->Child(0)->SetActive(true);
  sausage->SetAlpha(0);
  stick->SetActive(false);
  if (++_stickCnt == kSausages) {
    Cheer(false);
    Celebrate(_stickSet->Child(1)->position);
    // Touches stay locked through this change of scene; SausagePowder opens them after its waits,
    // 3.5 s in all.
    StartRoutine(SausagePowder());
    FirstNarr(1s);
    co_return;
  }
  Burst(stick->position + Vec2{0, 100});
  _stickSet->Child(kSausages + _stickCnt)->SetActive(true);
  UnlockTouches();
  PointAtSausage();
}

Routine Cut::SausagePowder() {
  co_await 1s;
  for (int i = 0; i < kSausages; ++i) Tween::Fade(_stickSet->Child(i)->Child(0), 0, 1s);
  co_await 1s;
  _sausagePowderObj = Instantiate("Prefab/Cut/SausagePowder", Panel());
  const Obj tray = _sausagePowderObj->Child(0);
  Tween::Fade(tray, 1, 1s);
  Tween::Fade(_sausagePowderObj->Child(1)->Child(0), 1, 1s);
  co_await 1.5s;
  UnlockTouches();
  _arrowSpr = NewArrow(3, tray->position, 90);
  BounceArrow(kRightwards);
}

Routine Cut::SausageRolling() {
  const Obj tray = _sausagePowderObj->Child(0);
  const Obj sausage = _sausagePowderObj->Child(1);
  const std::vector<Obj> frames = sausage->Children();
  LoopEffect(kRollSound);
  Tween::MoveX(sausage, kRollEnd, 2.1s);
  // Shows the pictures one after another while the sausage slides. A step takes 0.3 s and the
  // slide 2.1 s, so seven steps, or eight pictures, would end together with it.
  for (std::size_t i = 1; i < frames.size(); ++i) {
    co_await 0.3s;
    frames[i]->SetActive(true);
    frames[i - 1]->SetActive(false);
  }
  // The looping sound would otherwise run on through the pause and into the next sausage.
  StopEffect(kRollSound);
  Burst(sausage->position + Vec2{35, 75});
  co_await 1s;
  if (++_rolledCnt == kSausages) {
    Cheer(true);
    EndStage();
    co_return;
  }

  // The same sausage object serves again: it is faded out, put back at the start and turned to its
  // first picture while unseen, and only then faded in.
  FadeAll(frames, 0);
  tray->SetAlpha(0);
  co_await 0.5s;
  sausage->position = kRollStart;
  frames.front()->SetActive(true);
  frames.back()->SetActive(false);
  FadeAll(frames, 1);
  Tween::Fade(tray, 1, 0.5s);
  co_await 0.5s;
  UnlockTouches();
  // Drops the stored start of the last swipe, so that the next roll is not measured from it.
  _beginPos.reset();
  BounceArrow(kRightwards);
}

}  // namespace dalomi
