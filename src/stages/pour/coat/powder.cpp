/*
 * Runs the stage in two phases told apart by _isPoured: a tap or downward swipe near the tray
 * starts the pour, and later presses coat the pieces. SuccessAction plays the pourer, whose end
 * starts SpreadCoating, which shows the layer and sets the pieces bouncing. Coat adds to
 * _successCnt, and the end of its effect leads through ShowCoated to EndCoating once the count
 * equals the number of pieces.
 */
#include "stages/pour/coat/powder.h"

namespace dalomi {
namespace {

struct Coating {
  const char* animation;
  float punch;
  // Otherwise the line that opens the stage already asks for the pour.
  bool asksForPour;
  bool revealsCard;
};

const Coating& CoatingOf(GameMode dish) {
  static const std::map<GameMode, Coating> kCoatings = {
      {GameMode::SpicyChicken, {.animation = "1", .punch = 7.5F, .asksForPour = true, .revealsCard = false}},
      {GameMode::LunchBox, {.animation = "animation", .punch = 7.5F, .asksForPour = true, .revealsCard = false}},
      {GameMode::Hotdog, {.animation = "1", .punch = 4, .asksForPour = false, .revealsCard = true}},
  };
  // A dish without a row makes at throw, so a new dish for this stage needs its entry here.
  return kCoatings.at(dish);
}

// The children of a piece.
enum Look { kBare, kDusted, kCoated };

constexpr float kPourReach = 500;
constexpr float kPourSwipe = 100;

}  // namespace

void Powder::OnStart() {
  MakeFood::OnStart();
  StartRoutine(TouchPossible(1s));
}

void Powder::SetFood(int) {
  _breadGaru = Panel()->Child("pourer");
  _coatingLayer = Panel()->Child("layer");
  _coatingEffect = Panel()->Child("effect");
  _chickenPieces = Panel()->Child("pieces")->Children();
  After(2s, [this] { NextStage(); });
}

void Powder::NextStage() {
  if (CoatingOf(Dish()).asksForPour) FirstNarr(2s);
  FadeSkeleton(_breadGaru, 1, 1s);
}

void Powder::touchBegan() {
  if (IsLocked()) return;
  _isBeginTouch = true;
  if (!_isPoured) return;
  std::vector<Obj> touched;
  std::ranges::copy_if(_chickenPieces, std::back_inserter(touched), [this](Obj piece) {
    // Only a coat at exactly zero alpha is free. Coat starts its fade under a lock, so a coated
    // piece is not counted again.
    return IsTouching(piece, kTapReach) && piece->Child(kCoated)->Alpha() == 0;
  });
  if (!touched.empty()) Coat(touched);
}

void Powder::touchMoved() {
  if (!IsGestureOpen() || _isPoured) return;
  // StartAt keeps the first point within reach, so the finger may leave the tray afterwards. A
  // start at y 300 pours once the finger is below 200.
  if (IsTouching(Tray(), kPourReach)) _swipe.StartAt(TouchPos());
  if (_swipe.HasFallen(TouchPos(), kPourSwipe)) SuccessAction();
}

void Powder::touchEnded() {
  if (!IsGestureOpen()) return;
  _isBeginTouch = false;
  _swipe.Forget();
  if (!_isPoured && IsTouching(Tray(), kPourReach)) SuccessAction();
}

void Powder::SuccessAction() {
  LockTouches();
  _isPoured = true;
  PlayEffect("eff_4_4");
  _breadGaru->Get<Skeleton>()->PlayAfresh(2, "2", false).OnComplete([this] { StartRoutine(SpreadCoating()); });
}

Routine Powder::SpreadCoating() {
  FadeSkeleton(_breadGaru, 0, 1s);
  for (const Obj piece : _chickenPieces) {
    Tween::Fade(piece->Child(kDusted), 1, 1s).OnComplete([piece] { piece->Child(kBare)->SetActive(false); });
  }
  co_await Tween::Fade(_coatingLayer, 1, 1s);
  CelebrateStep(Vec2(550, 400), 0);
  StartBouncing(_chickenPieces, kCoated, CoatingOf(Dish()).punch);
  Game().NarrPlay(1s);
  co_await TouchPossible(1s);
}

// One press may reach two pieces. They share one play of the effect, so the stage cannot end twice.
void Powder::Coat(const std::vector<Obj>& pieces) {
  PlayEffect("eff_20_flour");
  LockTouches();
  // Counted before the effect ends, so the press that completes the set leaves touches locked
  // instead of asking for them back.
  _successCnt += static_cast<int>(pieces.size());
  if (IsAllCoated()) {
    StopBouncing();
    _breadGaru->SetActive(false);
  } else {
    StartRoutine(TouchPossible(1s));
  }
  for (const Obj piece : pieces) Tween::Fade(piece->Child(kCoated), 1, 0.5s);
  _coatingEffect->position = pieces.back()->position;
  _coatingEffect->SetAlpha(1);
  // The pieces are captured by value, because the vector in touchBegan is gone by the time the
  // effect ends.
  _coatingEffect->Get<Skeleton>()->PlayAfresh(1, CoatingOf(Dish()).animation, false).OnComplete([this, pieces] {
    ShowCoated(pieces);
  });
}

void Powder::ShowCoated(const std::vector<Obj>& pieces) {
  for (const Obj piece : pieces) Burst(piece->position);
  _coatingEffect->SetAlpha(0);
  // The layer thins as pieces take it up: 2 of 5 leave an alpha of 0.6, and the last leaves 0.
  // Without the casts the integer division would give 0 until the end.
  Tween::Fade(_coatingLayer, 1 - static_cast<float>(_successCnt) / static_cast<float>(_chickenPieces.size()), 0.5s);
  if (IsAllCoated()) {
    StartRoutine(EndCoating());
  } else {
    Cheer();
  }
}

Routine Powder::EndCoating() {
  PlayEffect("eff_success");
  Cheer(true);
  co_await 1s;
  _coatingEffect->SetActive(false);
  if (CoatingOf(Dish()).revealsCard) RevealCard(StageNumber() - 1);
  Game().EndGame(true);
}

}  // namespace dalomi
