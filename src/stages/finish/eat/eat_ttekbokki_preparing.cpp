// Finishing a dish on its plate: tipping it out of the pan, cracking an egg over it, and shaking on a topping.

#include "stages/finish/eat/eat_ttekbokki.h"

namespace dalomi {
namespace {

using enum GameMode;

constexpr float PANCOLLECTAREA = 180;
constexpr float FADEOBJCOLLECTAREA = 120;
// How far down the finger pulls to tilt the pan or begin a shake.
constexpr float kPull = 50;
constexpr Vec2 kPanPlace = FromTop(938, 285);
constexpr float kPanTilt = 35;
constexpr float kPourHeight = 100;
// The pan lies one order below the first served piece, so the pieces are drawn over it.
constexpr int kPanOrder = 3;
constexpr int kFirstServedOrder = 4;
// The egg's children 0 to 2 are its successive looks, one for each tap.
constexpr int kEggTaps = 3;
constexpr float kEggFall = 280;
// The topping of this sub-step pulses; later ones get an arrow.
constexpr int kPulsingSubStep = 1;

}  // namespace

// With a pan, the pieces start at their onPan places as its children and move with it; without one
// they start where they are served. Both lists are read with the same index, so onPan needs an
// entry for each served piece.
void Eat_ttekbokki::LayOutPreparing() {
  if (!_dish->onPan.empty()) _pan = NewDishSprite("pan", "1_c", kPanPlace, kPanOrder);
  for (int i = 0; i < std::ssize(_dish->served); ++i) {
    const std::string suffix = fmt::format("1_d_{}", i + 1);
    const Obj piece = _piece.emplace_back(NewDishSprite(
        fmt::format("piece_{}", i + 1), suffix, _pan ? _dish->onPan[i] : _dish->served[i], kFirstServedOrder + i));
    if (_pan) piece->SetParent(_pan);
    // The first piece from a pan gets no topped picture, so it has no child 0 from here.
    // FinishShaking fades in only pieces 1 and 2 for dishes other than the croquette.
    if (_pan && i == 0) continue;
    const Obj topped = NewDishSprite("topped", suffix + "-2", piece->WorldPosition(), piece->Order() + 1);
    topped->SetParent(piece);
    // Stays invisible until FinishShaking fades it in.
    topped->SetAlpha(0);
  }
  if (_pan) Tween::PunchPosition(_pan, {0, -10}, 1s, 0, 1).Loops(kForever);
}

void Eat_ttekbokki::NextStage() {
  ++_gameSubStep;
  SetUpPrepareStep();
  Game().NarrPlay(0s);
}

// A pan can be touched at once. A topping first fades in for a second, and NextArrowStep then
// opens the touches.
void Eat_ttekbokki::SetUpPrepareStep() {
  if (Style() == PrepareStyle::Pan) {
    UnlockTouches();
    _arrowSpr = NewArrow(3, kPanPlace - Vec2{150, 0});
    Tween::PunchPosition(_arrowSpr, {0, -50}, 1s, 0, 1).Loops(kForever);
    return;
  }
  // Toppings count from sub-step 1, so sub-step 1 reads entry 0. A sub-step with no entry makes
  // at() throw.
  const TableTopping& topping = _dish->toppings.at(_gameSubStep - 1);
  _fadeSpr = Instantiate(fmt::format("Prefab/Eat/{}", topping.name), Panel());
  _fadeSpr->position = topping.at;
  if (Style() == PrepareStyle::Tap) {
    // Both handles name the same object, which lets PulseTopping work on the egg through _fadeSpr.
    _egg = _fadeSpr;
    Tween::Fade(_egg->Child(0), 1, 1s);
  } else {
    FadeSkeleton(_fadeSpr, 1, 1s);
  }
  After(1s, [this] { NextArrowStep(); });
}

void Eat_ttekbokki::NextArrowStep() {
  // A quick child is done before the hint is due, and then the lock must hold.
  if (_isShaking || (Style() == PrepareStyle::Tap && _thirdStep == kEggTaps)) return;
  UnlockTouches();
  if (_gameSubStep == kPulsingSubStep) return PulseTopping();
  _arrowSpr = NewArrow(4, _fadeSpr->position + Vec2{50, 0});
  NewSequence()
      .Append(Tween::MoveBy(_arrowSpr, {0, -50}, 0.5s))
      .Append(Tween::MoveBy(_arrowSpr, {0, 50}, 0.5s))
      .Loops(kForever);
}

void Eat_ttekbokki::PulseTopping() { Tween::PunchScale(_fadeSpr, _fadeSpr->scale * 0.1F, 1s, 1, 0).Loops(kForever); }

// Keeps the first touch within reach as the start of the pull and takes the arrow away. Later
// calls change nothing until _endTouchedPos is reset, so the pull is measured from one fixed
// point.
void Eat_ttekbokki::NoteGrip(Vec2 touch, Obj object, float reach) {
  if (_endTouchedPos || Distance(touch, object->position) >= reach) return;
  _endTouchedPos = touch;
  Destroy(_arrowSpr);
}

void Eat_ttekbokki::DragPreparing(Vec2 touch) {
  // Height grows upwards: a grip at 300 counts as pulled from 250 down.
  const auto is_pulled = [&] { return _endTouchedPos && touch.y <= _endTouchedPos->y - kPull; };
  if (Style() == PrepareStyle::Pan) {
    if (_isTilting) return;
    NoteGrip(touch, _pan, PANCOLLECTAREA);
    if (is_pulled()) StartRoutine(TiltPan());
  } else if (Style() == PrepareStyle::Shaker && !IsDish(Croquette)) {
    NoteGrip(touch, _fadeSpr, FADEOBJCOLLECTAREA);
    // Remembers the downward pull, because the shake starts only when the finger is back at the
    // height of the grip: 300, down to 250, then up to 300 again.
    _isShakenDown = _isShakenDown || is_pulled();
    if (_isShakenDown && touch.y >= _endTouchedPos->y) Shake();
  }
}

// Letting go over the pan or the topping is enough, without a pull. For a croquette this is the
// way to shake, as DragPreparing leaves it out.
void Eat_ttekbokki::ReleasePreparing(Vec2 touch) {
  if (Style() == PrepareStyle::Pan && !_isTilting && Distance(touch, _pan->position) < PANCOLLECTAREA)
    StartRoutine(TiltPan());
  if (Style() == PrepareStyle::Shaker && Distance(touch, _fadeSpr->position) < FADEOBJCOLLECTAREA) Shake();
}

// The pan is ready before the stage's first unlock, which may come while it tilts.
Routine Eat_ttekbokki::TiltPan() {
  LockTouches();
  _isTilting = true;
  PlayEffect("eff_up_jump");
  // The next tilt needs a grip of its own.
  _endTouchedPos.reset();
  // The endless bobbing rests while the pan tilts and goes on once the pan is level again.
  Tween::Pause(_pan);
  Tween::RotateBy(_pan, kPanTilt, 0.5s);
  // Runs beside this routine. The piece is out of the pan and starts to fall after 1.5 seconds,
  // just as the pan begins to turn back.
  StartRoutine(NextPiece());
  co_await 1.5s;
  Tween::RotateBy(_pan, -kPanTilt, 0.5s);
  co_await 0.5s;
  _isTilting = false;
  UnlockTouches();
  Tween::Resume(_pan);
}

// Moves the piece numbered _pieceCnt from the pan to the plate: it fades out, reappears
// kPourHeight above its place and drops. One served at (600, 200) reappears at (600, 300).
Routine Eat_ttekbokki::NextPiece() {
  const Obj piece = _piece[_pieceCnt];
  const Vec2 place = _dish->served[_pieceCnt];
  Tween::Fade(piece, 0, 1s);
  co_await 1s;
  PlayEffect(IsDish(TTeokbokki) ? "eff_12_ddock" : "eff_ddock");
  // Changes parent while it is invisible, so that it neither turns back with the pan nor depends
  // on it when the pan fades. Its position is then set within the panel.
  piece->SetParent(Panel());
  piece->position = place + Vec2{0, kPourHeight};
  piece->angle = 0;
  Tween::Fade(piece, 1, 0.5s);
  co_await 0.5s;
  Tween::Move(piece, place, 0.5s).Ease(InCubic);
  // The last piece starts the next sub-step while it is still falling.
  if (++_pieceCnt == std::ssize(_piece)) {
    Tween::Fade(_pan, 0, 1s);
    NextStage();
  }
  co_await 0.5s;
  if (IsDish(TTeokbokki)) Tween::ShakeScale(piece, {3, 3}, 1s, 7, 90);
  Burst(place);
}

void Eat_ttekbokki::TapEgg(Vec2 touch) {
  if (Distance(touch, _egg->position) >= FADEOBJCOLLECTAREA) return;
  // The pulse may be stopped in mid-swing, so the egg is scaled back to 1. The pending timer goes
  // too, or it would start a pulse too soon after this tap.
  Tween::Kill(_egg);
  _pulseTimer.Kill();
  Tween::Scale(_egg, 1, 0.5s);
  PlayEffectAgain("eff_4_egg_touch");
  _egg->Child(_thirdStep)->SetActive(false);
  // Taps one and two swap child 0 for 1 and 1 for 2. The third hides child 2 and leaves the egg to
  // SplitEgg.
  if (++_thirdStep == kEggTaps) {
    StartRoutine(SplitEgg());
    return;
  }
  _egg->Child(_thirdStep)->SetActive(true);
  _pulseTimer = After(3.5s, [this] { PulseTopping(); });
}

Routine Eat_ttekbokki::SplitEgg() {
  LockTouches();
  Burst(_egg->position);
  PlayEffect("eff_12_egg");
  const Obj left = _egg->Child("left_half");
  const Obj right = _egg->Child("right_half");
  for (const Obj half : {left, right}) {
    half->SetActive(true);
    // Both halves drop together, and roll apart only when this half-second fall is over.
    Tween::MoveY(half, half->position.y - kEggFall, 0.5s).Ease(InCubic);
  }
  co_await 0.5s;
  Tween::MoveBy(left, {-99, -29.4F}, 1.5s).Ease(OutCirc);
  Tween::MoveBy(right, {83.85F, -48.5F}, 1.5s).Ease(OutCirc);
  Tween::RotateBy(left, 360, 1.5s).Ease(OutCirc);
  Tween::RotateBy(right, -360, 1.5s).Ease(OutCirc);
  co_await 1.5s;
  NextStage();
}

void Eat_ttekbokki::Shake() {
  LockTouches();
  // Tells a NextArrowStep that is still pending not to undo the lock.
  _isShaking = true;
  PlayEffect(IsDish(Croquette) ? "eff_4_2" : "eff_4_6");
  _fadeSpr->Get<Skeleton>()->PlayAfresh(2, "2", false).OnComplete([this] { FinishShaking(); });
}

void Eat_ttekbokki::FinishShaking() {
  if (IsDish(Croquette)) {
    // On a croquette the topped picture takes the plain one's place; on other dishes the plain one
    // stays beneath.
    for (const Obj piece : _piece) {
      Tween::Fade(piece->Child(0), 1, 1s);
      Tween::Fade(piece, 0, 1s);
    }
  } else {
    for (const int topped : {1, 2}) Tween::Fade(_piece[topped]->Child(0), 1, 1s);
  }
  Sparkle({300, 150}, _dish->plate + Vec2{0, 10});
  FadeSkeleton(_fadeSpr, 0, 1s);
  After(1s, [this] { _fadeSpr->SetActive(false); });
  // DragPreparing takes no grip on a croquette's topping, so its arrow may still be up.
  Destroy(_arrowSpr);
  FinishPreparing();
}

}  // namespace dalomi
