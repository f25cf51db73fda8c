/*
 * Makes the roll in a chain of steps. FinishSubStep locks touches, raises _gameSubStep and calls
 * NextStage two seconds later; NextStage shows what the step needs and opens touches again, and
 * touchMoved hands the finger to the current step. Food is carried and dropped, rice is spread by
 * painting, and the wrapper is swiped up, then down. _tempImg and _firstPos hold the food in hand
 * and its home, and _touchedPos the start of a swipe. RollDown ends the stage itself.
 */
#include "stages/prepare/make_gimbob.h"

#include "core/painting/painter_progress_checker.h"

namespace dalomi {
namespace {

constexpr float SMALLPICKEDAREA = 50;
constexpr float PICKEDAREA = 100;
constexpr float COLLECTAREA = 200;
constexpr float COMPLETEAREA = 0.75F;
constexpr float kRollReach = 250;
constexpr float kSwipeLength = 50;
constexpr int kFirstFillings = 3;
constexpr int kSpreadRiceOrder = 10;
constexpr int kFinishedRollChild = 10;
// The seaweed's shadow, the seaweed, the rice and the fillings.
constexpr std::array kRolledInChildren = {2, 3, 4, 8};
constexpr std::array kFillingPlaces = {FromTop(827, 339), FromTop(827, 390), FromTop(827, 441), FromTop(827, 492),
                                       FromTop(827, 544)};

}  // namespace

void MakeGimbob::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _babImg = Panel()->Child(4);
  _erasePanel = Panel()->Child(5);
  _foodImg = Panel()->Child(6);
  _foodPartList = Panel()->Child(7);
  _foodSuccessList = Panel()->Child(8);
  _wrapper = Panel()->Child(9);
  _erasePanel->SetOrder(kSpreadRiceOrder);
}

void MakeGimbob::SetFood(int) {
  Invoke("NextStage", 2s, [this] { NextStage(); });
}

void MakeGimbob::NextStage() {
  // A swipe start left over from the step before must not count towards this one.
  _touchedPos.reset();
  switch (CurrentStep()) {
    case Step::PlaceRice:
      FirstNarr(2.5s);
      Tween::Fade(_foodImg, 1, 1s).OnComplete([this] {
        StartRoutine(TouchPossible(2.5s));
        // Started under a name so that Carry can stop the bounce, which would otherwise pull
        // against the finger.
        StartRoutine(HintBounce(_foodImg), "HintBounce");
      });
      return;
    case Step::SpreadRice:
      Game().NarrPlay(0s);
      return UnlockTouches();
    case Step::FirstFillings:
      Game().NarrPlay(0s);
      StartRoutine(TouchPossible(1s));
      return OfferFillings();
    case Step::LastFillings:
      UnlockTouches();
      return OfferFillings();
    case Step::RollUp:
      return OfferSwipe(FromTop(837, 450), 1);
    case Step::RollDown:
      return OfferSwipe(FromTop(837, 150), -1);
  }
}

void MakeGimbob::FinishSubStep() {
  LockTouches();
  ++_gameSubStep;
  Invoke("NextStage", 2s, [this] { NextStage(); });
}

void MakeGimbob::CheerLaughing(bool endGame) { CompleteAction(endGame, Laugh(), false, 2, 1s); }

void MakeGimbob::touchMoved() {
  if (!IsFollowingTouch()) return;
  switch (CurrentStep()) {
    case Step::PlaceRice:
      return Carry({_foodImg}, PICKEDAREA);
    case Step::SpreadRice:
      return SpreadRice();
    case Step::FirstFillings:
    case Step::LastFillings:
      return Carry(OfferedFillings(), SMALLPICKEDAREA);
    case Step::RollUp:
      // The order matters: SwipeHeight sets the start of the swipe, so it may run only once the
      // finger is near the roll. From a start at y 200, rolling begins above 250.
      if (IsNearRoll() && SwipeHeight() > kSwipeLength) StartRoutine(RollUp());
      return;
    case Step::RollDown:
      if (SwipeHeight() < -kSwipeLength) StartRoutine(RollDown());
      return;
  }
}

void MakeGimbob::touchEnded() {
  // The exchange clears the flag and tells whether it was set, so a press is ended once. A release
  // during a lock returns first and leaves the flag as it is.
  if (IsLocked() || !std::exchange(_isBeginTouch, false)) return;
  if (_tempImg) Drop();
  if (CurrentStep() == Step::SpreadRice) EndPainting(_erasePanel);
  _touchedPos.reset();
  // SwipeHeight hid the arrow, so a swipe that was too short brings the hint back.
  if (_arrowObj) _arrowObj->SetActive(true);
}

// A finger that slides onto something picks it up, too.
void MakeGimbob::Carry(const std::vector<Obj>& candidates, float reach) {
  const Vec2 touch = TouchPos();
  // The search runs only with an empty hand, so food being carried is not swapped for a piece it
  // passes over.
  if (!_tempImg) {
    const auto found = std::ranges::find_if(
        candidates, [&](Obj food) { return food->IsActive() && Distance(food->position, touch) < reach; });
    if (found == candidates.end()) return;
    PlayEffect("eff_catched");
    StopRoutine("HintBounce");
    _tempImg = *found;
    _firstPos = _tempImg->position;
  }
  _tempImg->position = touch;
}

void MakeGimbob::Drop() {
  const Obj food = std::exchange(_tempImg, nullptr);
  // The food goes home in either case. Near the mat it is then switched off and its placed picture
  // takes over; elsewhere it can be picked up again.
  food->position = _firstPos;
  if (Distance(TouchPos(), _erasePanel->position) >= COLLECTAREA) return;
  food->SetActive(false);
  food == _foodImg ? PlaceRice() : PlaceFilling(food->name);
}

void MakeGimbob::PlaceRice() {
  _babImg->SetActive(true);
  Tween::Scale(_babImg, kPixelsPerUnit, 0.35s).OnComplete([this] {
    ColourBurst(_erasePanel->position);
    CheerLaughing();
  });
  // Locks at once instead of after the tween. The two seconds before NextStage outlast the 0.35
  // that the rice takes to grow.
  FinishSubStep();
}

void MakeGimbob::SpreadRice() {
  PaintAt(_erasePanel, Util::GetTouchPosition());
  const float coverage = PaintProgress(_erasePanel);
  if (coverage > COMPLETEAREA) {
    CheerLaughing();
    // The finished picture covers the painting first. Only when it is opaque are the painted layer
    // and _babImg's own picture taken away, so the rice does not blink out.
    Tween::Fade(_babImg->Child(0), 1, 1s).OnComplete([this] {
      _erasePanel->SetActive(false);
      _babImg->SetAlpha(0);
    });
    FinishSubStep();
  } else if (_tenths.Reach(coverage)) {
    ColourBurst(_erasePanel->position + Vec2{Random::Int(-100, 100), Random::Int(-100, 100)});
  }
}

std::vector<Obj> MakeGimbob::OfferedFillings() const {
  std::vector<Obj> fillings = _foodPartList->Children();
  // Children 0 to 2 belong to the first round and the rest to the second. Laid fillings stay in
  // the list, but they are inactive and Carry passes over them.
  const auto split = fillings.begin() + kFirstFillings;
  return CurrentStep() == Step::FirstFillings ? std::vector(fillings.begin(), split)
                                              : std::vector(split, fillings.end());
}

// The last two can be laid before they have faded in, so the end of a fade neither unlocks nor hints at what is gone.
void MakeGimbob::OfferFillings() {
  for (const Obj filling : OfferedFillings()) {
    Tween::Fade(filling, 1, 1s).OnComplete([this, filling] {
      if (filling->IsActive() && filling != _tempImg) StartRoutine(HintBounce(filling), "HintBounce");
    });
  }
}

void MakeGimbob::PlaceFilling(const std::string& name) {
  // A filling and its laid picture are matched by name, so the names under both parents must
  // agree.
  const Obj laid = _foodSuccessList->Child(name);
  laid->SetActive(true);
  // _successCnt serves as the index of the place just filled, not as a count. A round is over at
  // index 2, the third place, and at index 4, the fifth.
  laid->position = kFillingPlaces.at(++_successCnt);
  const bool is_last = _successCnt + 1 == kFirstFillings || _successCnt + 1 == std::ssize(kFillingPlaces);
  Tween::Scale(laid, kPixelsPerUnit, 0.35s).OnComplete([this, laid, is_last] {
    ColourBurst(laid->position);
    if (is_last) CheerLaughing();
  });
  if (is_last) FinishSubStep();
}

void MakeGimbob::OfferSwipe(Vec2 arrow_place, float direction) {
  Game().NarrPlay(0s);
  UnlockTouches();
  Destroy(_arrowObj);
  _arrowObj = NewArrow(3, arrow_place);
  // A direction of 1 flips the picture and hops it upwards; -1 leaves it as drawn and hops it
  // downwards.
  _arrowObj->scale.y *= -direction;
  Tween::PunchPosition(_arrowObj, {0, 100 * direction}, 0.9s, 0).Ease(InSine).Loops(kForever);
}

// The wrapper's origin sits above its pictures, so that a swipe begun anywhere along the arrow's hop is within reach.
bool MakeGimbob::IsNearRoll() const { return Distance(TouchPos(), _wrapper->position) < kRollReach; }

// How far the finger has risen since the swipe began, which may be now.
float MakeGimbob::SwipeHeight() {
  // The first call after a reset returns 0, because the start is the touch itself, so a roll needs
  // at least one further move.
  if (!_touchedPos) _touchedPos = TouchPos();
  _arrowObj->SetActive(false);
  return TouchPos().y - _touchedPos->y;
}

// The wrapper carries a mask, which hides the mat and the food that it has rolled over.
Routine MakeGimbob::RollUp() {
  LockTouches();
  PlayEffect("eff_17_up_sample");
  StartRoutine(Rolling(), "Rolling");
  Tween::Scale(_wrapper, 1, 1.5s);
  Tween::Scale(_wrapper->Child("ends"), kPixelsPerUnit, 2s);
  // The longest of the three tweens, so waiting for it alone covers both scalings.
  co_await Tween::MoveY(_wrapper, FromTop(0, 250).y, 2.5s);
  Sparkle({350, 350}, _erasePanel->position);
  StopRoutine("Rolling");
  CheerLaughing();
  FinishSubStep();
}

// At the end the mask slides down alone: it wipes the rolled mat off the gimbap, and uncovers the rest of the flat one.
Routine MakeGimbob::RollDown() {
  LockTouches();
  StartRoutine(Rolling(), "Rolling");
  After(1s, [] { PlayEffectAgain("eff_17_down_sample"); });
  for (const int child : kRolledInChildren) Panel()->Child(child)->SetActive(false);
  co_await Tween::MoveY(_wrapper, FromTop(0, 500).y, 2s);

  StopRoutine("Rolling");
  // Rolling may have stopped on either frame, so both are set outright. Frame 0 then shows only
  // inside the mask and goes as the mask slides off it.
  _wrapper->Child(0)->SetActive(true);
  _wrapper->Child(0)->Get<SpriteRenderer>()->masking = Masking::Inside;
  _wrapper->Child(1)->SetActive(false);
  const Obj mask = _wrapper->Child(2);
  mask->position.y = -38;
  co_await Tween::MoveY(mask, -208, 1s);

  Tween::MoveY(mask, -215, 0.1s);
  _wrapper->Child("ends")->SetActive(false);
  const Obj gimbap = Panel()->Child(kFinishedRollChild);
  gimbap->SetActive(true);
  co_await Tween::MoveY(gimbap, 357, 1s);
  CheerLaughing(true);
  RevealCard(StageNumber() - 1);
  Game().EndGame(true);
}

// Runs until stopped by name, so each start needs its StopRoutine. It toggles both frames, which
// take turns only if exactly one was active at the start.
Routine MakeGimbob::Rolling() {
  for (;;) {
    for (const Obj frame : {_wrapper->Child(0), _wrapper->Child(1)}) frame->SetActive(!frame->IsActiveSelf());
    co_await 0.25s;
  }
}

}  // namespace dalomi
