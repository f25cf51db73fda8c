/*
 * Leads the pieces through a chain of tasks, with _task deciding what a touch means. Dumplings are
 * filled, folded and shaped; croquettes are filled and shaped, then poured over and coated once
 * for each entry of kPasses. _successCnt counts the pieces done in the current task and, while
 * filling and folding, also picks the current piece, so it must be back at 0 before the next task.
 * EndTask sees to that and locks touches, and the Offer methods unlock them.
 */
#include "stages/pour/coat/powder_croquette.h"

namespace dalomi {
namespace {

// The children of a piece. There are three shapes, and a coat for each pass.
enum Look { kEmpty, kFilled, kFirstShape, kFirstCoat = 5 };
// Shaping shows children 2, 3 and 4, and a piece whose next child would be 5 is complete.
constexpr int COVER_COMPLETE_CNT = kFirstCoat;

// A piece's name records its state. Taps pass over kShaped while shaping and kCoated while
// coating, and OfferPour sets the names back to kUncoated so that each pass can coat the pieces
// anew.
constexpr std::string_view kShaped = "cover_complete";
constexpr std::string_view kCoated = "complete";
constexpr std::string_view kUncoated = "ready";

struct Pass {
  const char* layer;
  const char* effect;
  const char* animation;
};

constexpr std::array<Pass, 3> kPasses = {{
    {.layer = "layer_flour", .effect = "flour", .animation = "1"},
    {.layer = "layer_egg", .effect = "egg", .animation = "animation"},
    {.layer = "layer_crumbs", .effect = "crumbs", .animation = "1"},
}};

}  // namespace

void Powder_croquette::SetFood(int) {
  _spoonTool = Panel()->Child("spoon");
  _materialList = Panel()->Child("pieces")->Children();
  _materialsSuccessCnt.assign(_materialList.size(), kFirstShape);
  After(1s, [this] { NextStage(); });
}

void Powder_croquette::NextStage() {
  if (MakesDumplings()) FirstNarr(2s);
  OfferSpoon();
}

void Powder_croquette::touchBegan() {
  if (IsLocked()) return;
  _isBeginTouch = true;
  for (int i = 0; i < std::ssize(_materialList); ++i) {
    const Obj piece = _materialList[i];
    // The loop goes on after a hit, so one press between two pieces works on both.
    if (!IsTouching(piece, kTapReach)) continue;
    if (_task == Task::Shape && piece->name != kShaped) Shape(i);
    if (_task == Task::Coat && piece->name != kCoated) StartRoutine(Coat(piece));
  }
}

void Powder_croquette::touchMoved() {
  if (!IsGestureOpen() || _task == Task::Shape || _task == Task::Coat) return;
  if (IsTouching(Tray(), kSwipeReach)) _swipe.StartAt(TouchPos());
  if (_task == Task::Fold) {
    // Folding is the one task that wants an upward swipe. From a start at y 200, it needs the
    // finger above 200 plus kSwipeLength.
    if (_swipe.HasRisen(TouchPos(), kSwipeLength)) StartRoutine(Fold());
  } else if (_swipe.HasFallen(TouchPos(), kSwipeLength)) {
    StartRoutine(_task == Task::Fill ? Fill() : Pour());
  }
}

void Powder_croquette::touchEnded() {
  if (!IsGestureOpen()) return;
  _isBeginTouch = false;
  _swipe.Forget();
  // Pouring and filling also accept a plain tap, judged at the release. Folding does not, and
  // shaping and coating have already answered the press.
  if (_task == Task::Pour && IsTouching(Pourer(), kTapReach)) StartRoutine(Pour());
  if (_task == Task::Fill && (IsTouching(CurrentPiece(), kTapReach) || IsTouching(_spoonTool, kTapReach))) {
    StartRoutine(Fill());
  }
}

Routine Powder_croquette::EndTask() {
  LockTouches();
  _successCnt = 0;
  CelebrateStep();
  co_await 1s;
}

void Powder_croquette::OfferSpoon() {
  _spoonTool->position = CurrentPiece()->position + kSpoonOverPiece;
  _spoonTool->SetActive(true);
  Tween::Fade(_spoonTool->Child(0), 1, 1s);
  ShowSwipeArrow(CurrentPiece()->position + kArrowOverPiece);
  UnlockTouches();
}

Routine Powder_croquette::Fill() {
  co_await LowerSpoon(_spoonTool);
  if (MakesDumplings()) CurrentPiece()->Child(kEmpty)->SetActive(false);
  CurrentPiece()->Child(kFilled)->SetActive(true);
  co_await TipSpoon(_spoonTool);
  Burst(CurrentPiece()->position);
  co_await PutSpoonAway(_spoonTool, _successCnt);
  // CurrentPiece reads this count, so it moves on only when the spoon is done with the piece.
  // After the last piece at would throw, hence the check before the next offer.
  ++_successCnt;
  if (!IsTaskDone()) co_return OfferSpoon();
  co_await EndTask();
  MakesDumplings() ? OfferFold() : OfferShaping();
  Game().NarrPlay(0s);
}

void Powder_croquette::OfferFold() {
  _task = Task::Fold;
  ShowSwipeArrow(CurrentPiece()->position - Vec2{0, 50}, true);
  UnlockTouches();
}

Routine Powder_croquette::Fold() {
  PlayEffect("eff_26_fold");
  LockTouches();
  HideArrow();
  CurrentPiece()->Child(kFilled)->Get<Skeleton>()->Play(1, "1", false);
  co_await 1s;
  Burst(CurrentPiece()->position);
  ++_successCnt;
  co_await 1s;
  if (!IsTaskDone()) co_return OfferFold();
  Game().NarrPlay(2s);
  co_await EndTask();
  OfferShaping();
}

void Powder_croquette::OfferShaping() {
  _task = Task::Shape;
  // The arrows are added in the order of _materialList, because Shape finds a piece's arrow by the
  // same index.
  for (const Obj piece : _materialList)
    Hop(_arrowSprList.emplace_back(NewArrow(2, piece->position + kArrowOverPiece)), 20);
  UnlockTouches();
}

void Powder_croquette::Shape(int index) {
  const Obj piece = _materialList[index];
  // A reference, so that the increment below lasts until the next tap. It goes from 2 to 5 in
  // three taps, and the third closes the piece.
  int& next_look = _materialsSuccessCnt[index];
  piece->Child(next_look)->SetActive(true);
  Burst(piece->position);
  if (++next_look < COVER_COMPLETE_CNT) return;
  piece->name = kShaped;
  Destroy(_arrowSprList[index]);
  ++_successCnt;
  if (IsTaskDone()) StartRoutine(EndShaping());
}

Routine Powder_croquette::EndShaping() {
  if (MakesDumplings()) {
    Finish();
    RevealCard(StageNumber() - 2);
    co_return;
  }
  Game().NarrPlay(2s);
  co_await EndTask();
  co_await OfferPour();
}

Obj Powder_croquette::CoatingLayer() const { return Panel()->Child(kPasses.at(_pass).layer); }

Routine Powder_croquette::OfferPour() {
  _task = Task::Pour;
  for (const Obj piece : _materialList) piece->name = kUncoated;
  FadeSkeleton(Pourer(), 1, 1s);
  co_await 1s;
  ShowSwipeArrow(Pourer()->position - Vec2{0, 100});
  UnlockTouches();
}

Routine Powder_croquette::Pour() {
  PlayEffect("eff_4_4");
  LockTouches();
  HideArrow();
  Pourer()->Get<Skeleton>()->PlayAfresh(0, "2", false);
  co_await 1s;
  FadeSkeleton(Pourer(), 0, 1s);
  co_await Tween::Fade(CoatingLayer(), 1, 1s);
  Pourer()->SetActive(false);
  co_await EndTask();
  Game().NarrPlay(0s);
  _task = Task::Coat;
  // The coats follow the shapes: child 5 belongs to pass 0, child 6 to pass 1 and child 7 to pass
  // 2.
  StartBouncing(_materialList, kFirstCoat + _pass, 7.5F);
  co_await TouchPossible(0.5s);
}

// These taps do not lock, so several pieces may be rolling at once. The first of them to finish once all are tapped
// ends the pass.
Routine Powder_croquette::Coat(Obj piece) {
  // Named and counted before the first wait, so a second tap on this piece finds it taken.
  piece->name = kCoated;
  ++_successCnt;
  Tween::Fade(CoatingLayer(), 1 - static_cast<float>(_successCnt) / static_cast<float>(_materialList.size()), 0.5s);
  Tween::Fade(piece->Child(kFirstCoat + _pass), 1, 0.5s);
  PlayEffect("eff_20_flour");
  // Each tap plays its own copy, since one shared effect would jump away from a piece that is
  // still rolling.
  const Obj effect = Clone(Panel()->Child("effects")->Child(kPasses[_pass].effect), Panel());
  effect->position = piece->position;
  effect->SetActive(true);
  effect->Get<Skeleton>()->PlayAfresh(0, kPasses[_pass].animation, false);
  co_await 1s;
  Destroy(effect);
  Burst(piece->position);
  co_await 0.5s;
  if (IsTaskDone()) co_await EndPass();
}

Routine Powder_croquette::EndPass() {
  StopBouncing();
  LockTouches();
  // Must happen before any wait. Other pieces may still be inside Coat, and if they woke to a full
  // count, each would end the pass again.
  _successCnt = 0;
  if (_pass + 1 == std::ssize(kPasses)) {
    PlayEffect("eff_success");
    RevealCard(StageNumber() - 3);
    co_return Finish();
  }
  // From here Pourer and CoatingLayer mean the next pass. The check above returns at the last one,
  // so _pass stays within kPasses.
  ++_pass;
  Game().NarrPlay(2s);
  co_await EndTask();
  co_await OfferPour();
}

}  // namespace dalomi
