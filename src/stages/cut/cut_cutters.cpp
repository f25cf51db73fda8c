// Pressing cutters into the rolled dough, and gathering the shapes that they leave.

#include "stages/cut/cut.h"

namespace dalomi {
namespace {

constexpr float kCutterReach = 75;
constexpr float kCutterDrag = 100;
constexpr float kPressDepth = 70;
constexpr float kShapeReach = 50;

std::string ArrowName(int shape) { return fmt::format("cookiearrow_{}", shape); }

}  // namespace

// Needs a Rolling step before it, which leaves the dough in _banjuk and an arrow in _arrowSpr.
void Cut::ShapeMake() {
  _cookieShape = Instantiate(_plan.cutters, Panel());
  _banjuk->Owner()->SetActive(false);
  HideArrow();
  _arrowSpr = NewArrow(3, {0, 0});
  NextCookieShape();
}

void Cut::NextCookieShape() {
  HideArrow();
  if (!Cutter()) {
    StartRoutine(OfferShapes());
    return;
  }
  _arrowSpr->position = _cookieShape->Child("shapes")->Child(_successCookieCnt)->position;
  _arrowSeq = Bob(_arrowSpr, {0, kPressDepth}, 0.5s);
  // The arrow and the touches wait until the cutter has faded in.
  Tween::Fade(Cutter(), 1, 1s).OnComplete([this] {
    _arrowSpr->SetActive(true);
    UnlockTouches();
  });
}

Obj Cut::Cutter() const {
  const Obj cutters = _cookieShape->Child("cutters");
  // The count of shapes pressed is also the index of the next cutter; once it reaches the child
  // count, the empty result tells callers that pressing is over.
  return _successCookieCnt < cutters->ChildCount() ? cutters->Child(_successCookieCnt) : Obj();
}

void Cut::DragCutter() {
  if (Cutter() && Swipe().y < -kCutterDrag) PressCutter();
}

void Cut::DropCutter() {
  if (Cutter() && Distance(TouchPos(), Cutter()->position) < kCutterReach) PressCutter();
}

void Cut::PressCutter() {
  _beginPos.reset();
  HideArrow();
  // A drag presses before the finger lifts. The lock makes touchEnded return early, so a release
  // during the press does not start another.
  LockTouches();
  StartRoutine(CookieIronDownAction(), "CookieIronDownAction");
}

Routine Cut::CookieIronDownAction() {
  const Obj cutter = Cutter();
  const Obj shape = _cookieShape->Child("shapes")->Child(_successCookieCnt);
  PlayEffect("eff_23_cookiemold");
  Tween::MoveY(cutter, cutter->position.y - kPressDepth, 0.5s);
  co_await 1s;
  PlayEffect("eff_26_bling");
  shape->SetActive(true);
  // The 0.5s descent is over within the 1s wait, so adding the depth to the present height brings
  // the cutter back to where it started.
  Tween::MoveY(cutter, cutter->position.y + kPressDepth, 0.5s);
  co_await 0.95s;
  co_await Tween::Fade(cutter, 0, 0.5s);
  Burst(shape->position);
  ++_successCookieCnt;
  NextCookieShape();
}

Routine Cut::OfferShapes() {
  Celebrate(_banjuk->Owner()->position);
  Cheer(false);
  Tween::Fade(_cookieShape->Child("holes"), 1, 0.5s);
  co_await 0.5s;
  _cookieShape->Child("sheet")->SetActive(false);
  co_await 1s;
  for (const Obj cutter : _cookieShape->Child("cutters")->Children()) {
    const Obj arrow = NewArrow(2, cutter->position);
    // ShapeMoveAction finds the arrow by this name to hide it, so cutters and shapes must share
    // one order.
    arrow->name = ArrowName(cutter->SiblingIndex());
    Bob(arrow, {0, 35}, 0.75s);
  }
  UnlockTouches();
}

void Cut::TapShapes() {
  const Obj shapes = _cookieShape->Child("shapes");
  for (const Obj shape : shapes->Children()) {
    if (shape->name == kDone || Distance(TouchPos(), shape->position) >= kShapeReach) continue;
    PlayEffect("eff_1_1");
    // The new name keeps a second tap from collecting the shape again.
    shape->name = kDone;
    StartRoutine(ShapeMoveAction(shape->SiblingIndex()));
    // The count carries on from the pressing: with four cutters and four shapes it starts at 4,
    // and the fourth tap makes 8, which is 2 * 4.
    if (++_successCookieCnt < 2 * shapes->ChildCount()) continue;
    LockTouches();
    // ShapeMoveAction takes 0.5s, 0.5s and 1s, so the last shape has landed by then.
    After(2s, [this] {
      PlayEffect("eff_success");
      Cheer(true);
      EndStage();
    });
  }
}

Routine Cut::ShapeMoveAction(int selectNum) {
  const Obj shape = _cookieShape->Child("shapes")->Child(selectNum);
  const Vec2 landing = Bowl()->position - Vec2{0, 10};
  Panel()->Child(ArrowName(selectNum))->SetActive(false);
  Tween::Fade(shape, 0, 0.25s);
  co_await 0.5s;
  co_await Tween::MoveY(shape, shape->position.y + 50, 0.5s);
  PlayEffect("eff_2_2");
  Tumble(shape);
  Tween::Jump(shape, landing, 300, 1, Seconds(Random::Real(0.85F, 1)));
  co_await 1s;
  Burst(landing);
  FillBowl(SpriteOf(shape->Child(0))->name + "_heap");
}

}  // namespace dalomi
