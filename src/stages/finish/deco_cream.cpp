// Spreading cream on the cake, before its stickers.

#include "core/painting/painter_progress_checker.h"
#include "stages/finish/deco.h"

namespace dalomi {
namespace {

// The test against this is strict, so the stage ends on the first stroke that takes PaintProgress
// past it.
constexpr float COMPLETEAREA = 0.9F;
constexpr Vec2 kKnifeFromFinger{60, -60};
constexpr Vec2 kKnifeHintStart{640, 500};
constexpr std::array<Vec2, 6> kKnifeHintPath = {Vec2{900, 350}, Vec2{200, 300}, Vec2{1100, 550},
                                                Vec2{950, 250}, Vec2{400, 200}, Vec2{1000, 250}};

}  // namespace

void Deco::SetOutCream() {
  StartRoutine(TouchPossible(3s));
  MakeDecoration();
  _erasePanel = _decoObj->Child("spread_cream");
  _knife = _decoObj->Child("knife");
  StartRoutine(WhippedHintAction(), "WhippedHintAction");
}

Routine Deco::WhippedHintAction() {
  co_await 1.5s;
  _knife->position = kKnifeHintStart;
  _knife->SetActive(true);
  Tween::Fade(_knife, 1, 0.5s);
  Tween::Path(_knife, {kKnifeHintPath.begin(), kKnifeHintPath.end()}, 2.5s).Ease(Linear);
  // The path takes 2.5s but the fade out starts 1.5s into it and lasts 0.5s, so the knife vanishes
  // while still moving.
  co_await 1.5s;
  Tween::Fade(_knife, 0, 0.5s);
}

void Deco::SpreadCream() {
  // The hint moves and fades this same knife, so it must be stopped before the finger takes over.
  // Resetting the colour undoes a fade that was cut short.
  StopRoutine("WhippedHintAction");
  Tween::Kill(_knife);
  Tween::KillFades(_knife);
  _knife->SetColor(kWhite);
  _knife->SetActive(true);
  _knife->position = TouchPos() + kKnifeFromFinger;
  PaintAt(_erasePanel, Util::GetTouchPosition());
  if (PaintProgress(_erasePanel) > COMPLETEAREA) FinishCream();
}

void Deco::LiftKnife() {
  _knife->SetActive(false);
  EndPainting(_erasePanel);
}

void Deco::FinishCream() {
  LockTouches();
  Sparkle({500, 400}, _decoObj->position);
  Game().NarrPlay(1s);
  Tween::Fade(_decoObj->Child("smooth_cream"), 1, 1s).OnComplete([this] { _erasePanel->SetActive(false); });
  LiftKnife();
  CompleteAction(false, Laugh(), true, 2, 1s);
  // This must change before NextStage runs, or NextStage would set out the cream again. The
  // decoration made for the cream is kept for the stickers.
  Game()._currentSubGameType = SubGameType::Deco_Sticker;
  Invoke("NextStage", 1s, [this] { NextStage(); });
}

}  // namespace dalomi
