/*
 * Supplies the moves that the coating stages share: cheering, a hopping arrow, a spoon and
 * bouncing pieces. The spoon's routines are separate so that a stage can set the load down between
 * lowering and tipping it.
 */
#include "stages/pour/coat/coating_stage.h"

namespace dalomi {
namespace {

constexpr float kSpoonDrop = 163;
// From the third piece on, the spoon reaches over the front row.
constexpr int kSpoonRaisedAfter = 2;
constexpr int kRaisedSpoonOrder = 21;
constexpr Seconds kBounceTime = 1.05s;

}  // namespace

void CoatingStage::CelebrateStep(Vec2 size, int sprite) {
  Cheer();
  Sparkle(size, Tray()->position, sprite);
}

void CoatingStage::Finish() {
  Cheer(true);
  Game().EndGame(true);
}

void CoatingStage::ShowSwipeArrow(Vec2 position, bool upwards) {
  HideArrow();
  _arrowSpr = NewArrow(3, position);
  if (upwards) _arrowSpr->scale.y *= -1;
  Hop(_arrowSpr, 50);
}

void CoatingStage::Hop(Obj arrow, float height) {
  Tween::Jump(arrow, arrow->position, height, 1, 1.25s).Loops(kForever);
}

Routine CoatingStage::LowerSpoon(Obj spoon) {
  HideArrow();
  LockTouches();
  Tween::MoveY(spoon, spoon->position.y - kSpoonDrop, 1s);
  co_await 1s;
}

Routine CoatingStage::TipSpoon(Obj spoon) {
  PlayEffect("eff_0");
  // A fade still running on the load would overwrite the alpha set on the next line.
  Tween::KillFades(spoon->Child(0));
  spoon->Child(0)->SetAlpha(0);
  Tween::Rotate(spoon, 30, 0.5s);
  Tween::MoveX(spoon, spoon->position.x + 75, 0.5s);
  co_await 0.5s;
}

Routine CoatingStage::PutSpoonAway(Obj spoon, int piece) {
  co_await Tween::Fade(spoon, 0, 0.5s);
  // The spoon is hidden before its alpha and angle are reset, so it does not flash up and is ready
  // for the next piece.
  spoon->SetActive(false);
  spoon->SetAlpha(1);
  spoon->angle = 0;
  if (piece < kSpoonRaisedAfter) co_return;
  spoon->SetOrder(kRaisedSpoonOrder);
  spoon->Child(0)->SetOrder(kRaisedSpoonOrder + 1);
}

void CoatingStage::StartBouncing(std::vector<Obj> pieces, int coat, float punch) {
  const auto bounce = [pieces = std::move(pieces), coat, punch] {
    for (const Obj piece : pieces) {
      // The alpha is read at every bounce, so a piece drops out as soon as its coat begins to
      // show.
      if (piece->Child(coat)->Alpha() == 0) Tween::PunchScale(piece, {punch, punch}, kBounceTime, 0, 1).Ease(OutSine);
    }
    PlayEffect("eff_1_1");
  };
  StartRoutine(PiecesBounce(bounce), "PiecesBounce");
}

// Stopping the routine alone would let bounces already under way play on.
void CoatingStage::StopBouncing() {
  StopRoutine("PiecesBounce");
  _seq.Kill();
}

Routine CoatingStage::PiecesBounce(std::function<void()> bounce) {
  for (;;) {
    co_await 1.5s;
    // Three bounces take 3.15 seconds, which fits into the 3.5 seconds waited below.
    _seq = NewSequence().Call(bounce).Wait(kBounceTime);
    _seq.Loops(3);
    co_await 3.5s;
  }
}

}  // namespace dalomi
