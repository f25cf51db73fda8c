/*
 * Offers one item after another, with _successCnt naming the current one. While piping, a press on
 * the bag fades the item in; in the topping step, which only _fillsShells reaches, a swipe or tap
 * lowers its top. Pipe and PushTopDown lock touches, raise the count and return to NextStage,
 * which offers another item, changes the step or ends the stage.
 */
#include "stages/pour/coat/powder_donut.h"

namespace dalomi {
namespace {

constexpr float kReach = 150;
constexpr Vec2 kBagFromItem{75, 125};
constexpr float kShellHeight = 12;
// In the item's own units.
constexpr float kTopRestHeight = 0.17F;

}  // namespace

void Powder_donut::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _fillsShells = gm->_secondPlayGame;
  _donutObj = Panel()->Child("items");
  _donutMaterial = Panel()->Child("material");
  _bag = Panel()->Child(_fillsShells ? "bag_of_cream" : "bag");
  if (!_fillsShells) return;
  Tray()->Child("shells")->SetActive(true);
  SetSprite(_donutMaterial, MaterialSprite("5_0_a_130"));
  for (const Obj item : _donutObj->Children()) {
    SetSprite(item, MaterialSprite("28_1_p"));
    item->position.y += kShellHeight;
  }
}

void Powder_donut::SetFood(int) {
  StartRoutine(NextStage());
  if (_fillsShells) FirstNarr(4s);
}

Routine Powder_donut::NextStage() {
  if (_successCnt < _donutObj->ChildCount()) {
    co_await OfferItem();
  } else if (!_fillsShells) {
    EndPiping();
  } else if (_step == Step::Piping) {
    BeginTopping();
    co_await OfferItem();
  } else {
    // The last top takes one second to come down, so this wait lets it land before the card is
    // revealed.
    co_await 1.25s;
    EndPiping();
  }
}

Routine Powder_donut::OfferItem() {
  if (_donutMaterial->IsActiveSelf()) {
    co_await 2s;
    FadeAway(_donutMaterial, 1s);
  }
  co_await 1.15s;
  if (_step == Step::Piping) {
    _bag->Get<Skeleton>()->PlayAfresh(0, "1", true);
    _bag->position = CurrentItem()->position + kBagFromItem;
    FadeSkeleton(_bag, 1, 1s);
  } else {
    co_await Tween::Fade(CurrentItem()->Child("top"), 1, 1s);
    ShowSwipeArrow(CurrentItem()->position + kArrowOverPiece);
  }
  co_await TouchPossible(1s);
  // Keeps TakesTouches false until the first item has been offered, and stays set from then on.
  _touchedOn = true;
}

void Powder_donut::BeginTopping() {
  _step = Step::Topping;
  // Starting over makes CurrentItem walk the same items a second time, now for their tops.
  _successCnt = 0;
  FirstNarr(1s);
  SetSprite(_donutMaterial, MaterialSprite("28_1_o"));
  _donutMaterial->SetActive(true);
  Tween::Fade(_donutMaterial, 1, 1s);
  CelebrateStep();
}

void Powder_donut::touchBegan() {
  if (IsLocked()) return;
  _isBeginTouch = true;
  if (_step == Step::Piping && IsTouching(_bag, kReach)) StartRoutine(Pipe());
}

// A finger that came down during the lock may swipe too.
void Powder_donut::touchMoved() {
  if (IsLocked()) return;
  // The swipe may start anywhere; only the tap in touchEnded has to be on the item.
  _swipe.StartAt(TouchPos());
  if (_step == Step::Topping && _swipe.HasFallen(TouchPos(), kSwipeLength)) PushTopDown();
}

void Powder_donut::touchEnded() {
  if (!IsGestureOpen()) return;
  _isBeginTouch = false;
  _swipe.Forget();
  if (_step == Step::Topping && IsTouching(CurrentItem(), kReach)) PushTopDown();
}

Routine Powder_donut::Pipe() {
  LockTouches();
  PlayEffectAgain("eff_catched");
  _bag->Get<Skeleton>()->PlayAfresh(0, "2", false);
  co_await Tween::Fade(CurrentItem(), 1, 1s);
  Burst(CurrentItem()->position);
  FadeSkeleton(_bag, 0, 1s);
  ++_successCnt;
  co_await NextStage();
}

void Powder_donut::PushTopDown() {
  LockTouches();
  PlayEffect("eff_1_1");
  HideArrow();
  // Kept in a local, because the count rises before the top lands, and CurrentItem would by then
  // name the next item or none.
  const Obj item = CurrentItem();
  Tween::MoveY(item->Child("top"), kTopRestHeight, 1s).OnComplete([this, item] { Burst(item->position); });
  ++_successCnt;
  StartRoutine(NextStage());
}

void Powder_donut::EndPiping() {
  Finish();
  RevealCard(StageNumber() - (_fillsShells ? 2 : 1));
  // Without a topping step, Pipe has only just begun the bag's one-second fade.
  After(1s, [this] { _bag->SetActive(false); });
}

}  // namespace dalomi
