// Glaze brushed on donuts; jam spread, and mayonnaise squeezed, on bread.

#include "core/painting/painter_progress_checker.h"
#include "stages/pour/churn/pour_and_churn.h"

namespace dalomi {
namespace {

constexpr float COMPLETEAREA = 0.8F;
constexpr float kBrushingReach = 350;
constexpr Seconds kBreadSwapTime = 3s;

constexpr int kHeldBottleOrder = 100;
constexpr Vec2 kSqueezePointFromBowl{-100, 200};
constexpr float kSqueezeReach = 300;
constexpr float kMayoPerStep = 0.005F;
constexpr float kMayoEnough = 0.85F;

}  // namespace

// A step without a shape of its own brushes the one that the step before set out.
void PourAndChurn::SetOutBrush() {
  if (!Step().shape.empty()) {
    _shapeBowl = NewPart(Step().shape);
    for (const Obj part : _shapeBowl->Children()) {
      if (part->tag != "notFade") part->SetAlpha(1);
    }
  }
  _shapeBowl->Child("painting")->SetActive(true);
  UnlockAfter(2s);
}

void PourAndChurn::DragBrush(Vec2 touch) {
  const Obj brush = _shapeBowl->Child("brush");
  // This reach only chooses the brush's animation. Painting is tried wherever the finger goes, and
  // the painted share alone ends the step.
  const bool is_on_food = Distance(touch, _shapeBowl->Child("food")->position) < kBrushingReach;
  // The animation changes only when the brush crosses the edge of the food; playing it on each
  // movement would keep restarting the loop.
  if (std::exchange(_isActing, is_on_food) != is_on_food) brush->Get<Skeleton>()->Play(0, is_on_food ? "3" : "1", true);
  brush->position = touch + Step().offset;
  TakeBrush(true);
  const Obj painting = _shapeBowl->Child("painting");
  PaintAt(painting, Util::GetTouchPosition());
  if (PaintProgress(painting) > COMPLETEAREA) FinishBrushing();
}

void PourAndChurn::ReleaseBrush(Vec2) {
  TakeBrush(false);
  EndPainting(_shapeBowl->Child("painting"));
}

// The material is a picture of the pot with the brush in it.
void PourAndChurn::TakeBrush(bool is_taken) {
  _material->SetActive(!is_taken);
  _shapeBowl->Child("pot")->SetActive(is_taken);
  _shapeBowl->Child("brush")->SetActive(is_taken);
}

void PourAndChurn::FinishBrushing() {
  // Read before CompleteWithPraise, which advances the sub-step and would change the answer.
  const bool ends_play = StepsLeft() == 1;
  _shapeBowl->Child("brush")->SetActive(false);
  // The painting is hidden only once the coat is opaque, so the food never shows bare between
  // them.
  Tween::Fade(_shapeBowl->Child("coat"), 1, ends_play ? 0.5s : 1.0s).OnComplete([this] {
    _shapeBowl->Child("painting")->SetActive(false);
  });
  if (ends_play) {
    CompleteWithPraise();
    // CompleteAction has just scheduled NextMaterial, which would end the play a second time after
    // the direct EndPlay below.
    CancelInvoke("NextMaterial");
    return EndPlay();
  }
  Sparkle({500, 400}, _bowl->position);
  Game().NarrPlay(kBreadSwapTime);
  CompleteWithPraise(kBreadSwapTime);
  StartRoutine(SwapBread());
}

// The old food is gone at 2.5s and the new one fades in until 3.5s, so the next step, due at 3s,
// is set out during that fade.
Routine PourAndChurn::SwapBread() {
  co_await 1.5s;
  for (const char* part : {"pot", "food", "spare", "coat"}) Tween::Fade(_shapeBowl->Child(part), 0, 1s);
  co_await 1s;
  Tween::Fade(_shapeBowl->Child("food"), 1, 1s);
}

// Sets out no shape, so an earlier step must have left one in _shapeBowl with a "mayo" child,
// which DragSqueeze fills in.
void PourAndChurn::SetOutSqueeze() {
  _materialAnimation = NewPart(Step().container);
  _materialAnimation->scale.x *= -1;
  _materialAnimation->SetActive(false);
  UnlockAfter(2s);
}

bool PourAndChurn::PressSqueeze(Vec2 touch) {
  if (Distance(touch, _material->position) < PICKDISTANCE) {
    _pickedTempObj = _material;
    _material->SetOrder(kHeldBottleOrder);
  }
  return false;
}

void PourAndChurn::DragSqueeze(Vec2 touch) {
  if (!_pickedTempObj) return;
  // The finger aims from up and to the left of the bowl: with the bowl at (800, 400), a finger at
  // (700, 600) counts as dead centre.
  const bool is_over_food = IsNearBowl(touch - kSqueezePointFromBowl, kSqueezeReach);
  // The bottle picture is still active only on the movement that enters the reach, so this check
  // must precede the SetActive calls below.
  if (is_over_food && _material->IsActiveSelf()) _materialAnimation->Get<Skeleton>()->PlayAfresh(0, "2", true);
  _material->position = _materialAnimation->position = touch;
  _material->SetActive(!is_over_food);
  _materialAnimation->SetActive(is_over_food);
  if (!is_over_food) return;

  PlayEffect("eff_24_mayo");
  const Obj mayo = _shapeBowl->Child("mayo");
  // Mayonnaise builds up with each movement over the food, even a tiny one. From 0 it takes about
  // 170 movements to reach 0.85, and the fade supplies the rest.
  mayo->SetAlpha(mayo->Alpha() + kMayoPerStep);
  if (mayo->Alpha() < kMayoEnough) return;
  Tween::Fade(mayo, 1, 0.5s);
  _materialAnimation->SetActive(false);
  CompleteWithPraise();
  Sparkle(kWideSparkle, _bowl->position);
}

void PourAndChurn::ReleaseSqueeze(Vec2) {
  if (!_pickedTempObj) return;
  PutBack();
  _materialAnimation->SetActive(false);
}

}  // namespace dalomi
