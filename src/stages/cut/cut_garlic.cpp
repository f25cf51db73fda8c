// Peeling garlic, two taps to a clove.

#include "stages/cut/cut.h"

namespace dalomi {
namespace {

constexpr float kCloveReach = 100;
constexpr int kBouncesInARow = 3;

// The children of a clove; one shows at a time.
enum CloveState { kUnpeeled, kHalfPeeled, kPeeled };

bool Shows(Obj clove, CloveState state) { return clove->Child(state)->IsActiveSelf(); }

}  // namespace

void Cut::GarlicMake() {
  _garlicObj = Instantiate("Prefab/Cut/GarlicMake", Panel());
  _shadowImg = Util::CloneObj("Prefab/Cut/Shadow", Panel(), kShadowPos, Vec2(kPixelsPerUnit));
  StartRoutine(GarlicBounce(), "GarlicBounce");
}

Routine Cut::GarlicBounce() {
  const auto bounce = [this] {
    for (const Obj clove : _garlicObj->Children()) {
      if (!Shows(clove, kPeeled)) Tween::PunchScale(clove, {10, 10}, 1.05s, 0, 1).Ease(OutSine);
    }
    PlayEffect("eff_1_1");
  };
  while (true) {
    co_await 1.5s;
    _seq = NewSequence().Call(bounce).Wait(1.05s);
    _seq.Loops(kBouncesInARow);
    co_await 3.5s;
  }
}

void Cut::TapGarlic() {
  const std::vector<Obj> cloves = _garlicObj->Children();
  const auto hit = std::ranges::find_if(cloves, [touch = TouchPos()](Obj clove) {
    return !Shows(clove, kPeeled) && Distance(touch, clove->position) < kCloveReach;
  });
  if (hit == cloves.end()) return;

  const Obj clove = *hit;
  PlayEffectAgain("eff_2_1");
  // A punch would otherwise take a clove in mid-bounce for its size at rest.
  Tween::Kill(clove);
  clove->SetScale(kPixelsPerUnit);
  Tween::PunchScale(clove, {7, 7}, 0.07s, 0, 1);
  StopRoutine("GarlicBounce");
  _seq.Kill();
  const CloveState state = Shows(clove, kUnpeeled) ? kHalfPeeled : kPeeled;
  for (const Obj picture : clove->Children()) picture->SetActive(picture->SiblingIndex() == state);
  if (state == kPeeled) {
    After(0.15s, [this, clove] { Burst(clove->position); });
    ++_completeCnt;
  }
  if (_completeCnt < std::ssize(cloves)) {
    StartRoutine(GarlicBounce(), "GarlicBounce");
  } else {
    LockTouches();
    After(1s, [this] { FinishGarlic(); });
  }
}

// The first clove to land ends the stage, even if the cheer for the last food is still going on.
void Cut::FinishGarlic() {
  Tween::Fade(_shadowImg, 0, 0.25s);
  PlayEffect("eff_2_2");
  for (const Obj clove : _garlicObj->Children()) {
    ScatterIntoBowl(clove).OnComplete([this] {
      if (_hasEnded) return;
      FillBowl("heap_garlic");
      Burst(Bowl()->position);
      Cheer(true);
      PlayEffect("eff_success");
      EndStage();
    });
  }
}

}  // namespace dalomi
