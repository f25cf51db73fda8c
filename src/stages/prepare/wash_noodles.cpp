// Rinsing boiled noodles under the running shower.

#include "core/stage/milestones.h"
#include "stages/prepare/wash.h"

namespace dalomi {
namespace {

constexpr float kGrabReach = 210;
constexpr float kLeftmost = 650;
constexpr float kRightmost = 990;
// What one frame of movement adds; 400 such frames make the fill of 1 that ends the rinsing.
constexpr float kRinseStep = 0.0025F;
constexpr float kHalfWayEnd = 0.503F;
constexpr float kHintSway = 75;
constexpr int kResting = 1;
constexpr int kSwishing = 2;

}  // namespace

void Wash::OfferNoodles() {
  MakeGaugeBar({FromTop(861, 655), FromTop(861, 655), FromTop(585, 654)}, StageSprite("9_1_c"));
  After(3s, [this] {
    LoopEffect("eff_6_1");
    _arrowSpr = NewArrow(4, Noodles()->position, 90);
    _arrowSpr->SetAlpha(0);
    InvokeRepeating("RepeatBounce", 0s, 5s, [this] { RepeatBounce(); });
  });
}

void Wash::GrabNoodles() {
  const Vec2 touch = TouchPos();
  _isBeginTouch = Distance(touch, Noodles()->position) < kGrabReach;
  if (!_isBeginTouch) return MakeFood::touchBegan();
  // The touch point rarely equals the noodles' own position, so the first grab usually counts as
  // one movement even before any drag.
  if (!_checkPos) _checkPos = touch;
  // Keeps the noodles from jumping to the finger. Grabbed at 780 while they are at 800, they stay
  // 20 to its right.
  _beginPosX = Noodles()->position.x - touch.x;
  Burst(touch);
}

void Wash::DragNoodles() { Noodles()->position.x = std::clamp(TouchPos().x + _beginPosX, kLeftmost, kRightmost); }

void Wash::RinseNoodles() {
  MakeWashWater(0);
  // The water falls in every frame that gets here, but only noodles that have moved since the last
  // count fill the gauge.
  if (!_checkPos || *_checkPos == Noodles()->position) return;
  _checkPos = Noodles()->position;
  _HintSequence.Kill();
  // The noodles can be moved before there is an arrow.
  if (_arrowSpr) {
    _arrowSpr->SetActive(false);
    _arrowSpr->SetAlpha(0);
  }
  const float fill = FillGauge(kRinseStep);
  if (fill >= 1) FinishNoodles();
  CheerHalfWay(fill, kHalfWayEnd);
  SwishNoodles();
  PlayEffect("eff_6_3");
}

void Wash::FinishNoodles() {
  CancelInvoke("RepeatBounce");
  StopEffect("eff_6_1");
  PlayEffect("eff_success");
  LockTouches();
  Cheer(true);
  Game().EndGame(true);
}

void Wash::SwishNoodles() {
  // Lets a swish play on while the noodles keep moving. Whichever of the two clips ends first sets
  // the state back to resting, and the next movement then starts both afresh.
  if (std::exchange(_animateState, kSwishing) == kSwishing) return;
  const auto noodles = Noodles()->Get<Skeleton>();
  noodles->PlayAfresh(2, "2", false).OnComplete([this, noodles] {
    _animateState = kResting;
    PlayIdle(noodles);
  });
  const auto spray = Noodles()->Child(0)->Get<Skeleton>();
  spray->PlayAfresh(1, "1", false).OnComplete([this, spray] {
    _animateState = kResting;
    spray->ClearTracks();
    spray->SetToSetupPose();
  });
}

void Wash::RepeatBounce() {
  if (_animateState == kSwishing) return;
  _arrowSpr->SetActive(true);
  _arrowSpr->position = Noodles()->position;
  const Sequence hint = NewSequence().Insert(0s, Tween::Fade(_arrowSpr, 1, 0.5s));
  Seconds at = 0s;
  // Two sways of 75 to each side take 8 x 0.35 = 2.8 s. With the fade out the hint ends at 3.3 s,
  // before the next one is due at 5 s.
  for (const float side : {-1.0F, 0.0F, 1.0F, 0.0F, -1.0F, 0.0F, 1.0F, 0.0F}) {
    hint.Insert(at, Tween::MoveX(_arrowSpr, _arrowSpr->position.x + side * kHintSway, 0.35s));
    at += 0.35s;
  }
  _HintSequence = hint.Insert(at, Tween::Fade(_arrowSpr, 0, 0.5s));
}

}  // namespace dalomi
