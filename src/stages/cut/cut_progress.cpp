// From line to line, from cut type to cut type, and from food to food.

#include "stages/cut/cut.h"

namespace dalomi {
namespace {

constexpr int kCheering = 2;
constexpr int kIdling = 1;
constexpr int kCheerRounds = 2;
constexpr int kFlyingOrder = 20;
constexpr int kCrumbOrder = 50;
constexpr float kFirstCrumbX = 1000;
constexpr float kCrumbPitch = 85;
constexpr float kLineCrumbFlight = 250;
constexpr float kEndCrumbFlight = 150;
constexpr float kJumpHeight = 300;

}  // namespace

// Moves on to the next line, or to the next cut type after the last. _partCnt rests at -1 between
// types, so with three lines the calls give 0, 1 and 2, which show a line, and then 3, which ends
// the type.
void Cut::NextPart() {
  _collectCnt = {};
  ++_partCnt;
  const bool minces = Type().effect == CutEffect::Mince;
  if (minces || _fullObj || _pushObj) SlideMask();
  // The first call only shows the first guide; nothing has been cut yet, so no crumbs fly.
  if (minces && _partCnt > 0) ScatterCrumbs(Type().lineCrumbs, kLineCrumbFlight);
  if (_partCnt < std::ssize(Type().lines)) return ShowLine(Type().lines[_partCnt]);

  if (minces) {
    ScatterCrumbs(Type().endCrumbs, kEndCrumbFlight);
    _maskObj->SetActive(false);
  }
  NextCuttingType();
}

void Cut::SlideMask() {
  // Read with the count after the last line too: a minced food with three lines needs four
  // entries, and at() throws if one is lacking.
  _maskObj->position.x = Food().cuttingMoveX.at(_partCnt);
  // The mask carries the outline of the ends that it leaves on the strips.
  if (Type().effect == CutEffect::Mince && _partCnt == 1)
    SetSprite(_maskObj->Child("ends"), StageSprite(Food().sprites + "_ends"));
}

void Cut::ScatterCrumbs(const CrumbColumn& column, float distance) {
  for (std::size_t n = 0; n < Type().crumbs.size(); ++n) {
    // Crumbs take the heights of the parts in turn: five crumbs over three parts use parts 0, 1,
    // 2, 0, 1.
    const Obj part = _currentFoodPartList[n % _currentFoodPartList.size()];
    // The column moves 85 to the left per line, following the cut: it starts at 1000 for count 0
    // and at 830 for count 2.
    const Vec2 start{kFirstCrumbX - kCrumbPitch * static_cast<float>(_partCnt),
                     part->position.y + column.offset - column.step * static_cast<float>(n)};
    const Obj crumb = NewSprite("crumb", StageSprite(Type().crumbs[n]), _foodParent, start, kCrumbOrder);
    crumb->Get<SpriteRenderer>()->masking = Masking::Outside;
    crumb->angle = static_cast<float>(Random::Int(-180, 180));
    const Vec2 stray{Random::Int(-20, 20), Random::Int(-20, 20)};
    Tween::Move(crumb, start + Vec2{distance, 0} + stray, column.isQuick ? 0.1s : 0.2s)
        .Ease(column.isQuick ? OutQuad : OutBack);
  }
}

void Cut::NextCuttingType() {
  _partCnt = -1;
  _dotSeq.Kill();
  _cutDotObj->SetActive(false);
  Destroy(std::exchange(_cutDotObj, nullptr));
  if (++_successCnt < Food().cuts.size()) return CreateDotImg();
  LockTouches();
  _isBeginTouch = false;
  After(1s, [this] { EndFood(); });
}

void Cut::EndFood() {
  if (_skinCutObj) _skinCutObj->SetActive(false);
  Tween::Fade(_shadowImg, 0, 0.2s);
  PlayEffect("eff_2_2");
  // Must come before _foodCnt is raised, since it notes the number of the food for the heap and
  // works out whether more follows.
  SendPartsToBowl();

  if (++_foodCnt < _plan.foods.size()) {
    Game().NarrPlay(2.5s);
    Invoke("FoodMake", 2s, [this] { FoodMake(); });
  } else if (FollowingStep() == CutStep::None) {
    After(1s, [this] {
      PlayEffect("eff_success");
      EndStage();
    });
  } else {
    if (FollowingStep() == CutStep::Garlic) After(1s, [this] { Game().NarrPlay(1s); });
    After(2s, [this] {
      // Touches have been locked since NextCuttingType, so they are opened again before the next
      // step takes over.
      UnlockTouches();
      NextStep();
    });
  }
}

void Cut::SendPartsToBowl() {
  if (const Obj crumbs = std::exchange(_foodParent, nullptr)) {
    for (const Obj crumb : crumbs->Children()) {
      Tumble(crumb);
      Tween::Scale(crumb, 0, 0.85s);
      Jostle(crumb);
      Tween::Jump(crumb, Bowl()->position, kJumpHeight, 1, 0.85s);
    }
    crumbs->name = kDone;
  }

  // All that is left of a trimmed food is its first part, which carries its marks.
  if (Food().Has(CutEffect::Trim)) _currentFoodPartList.resize(1);
  // Worked out now, because _foodCnt will already have moved on when the parts land.
  const bool goes_on = _foodCnt + 1 < _plan.foods.size() || FollowingStep() != CutStep::None;
  for (const Obj part : _currentFoodPartList) {
    LiftPart(part, Food().Has(CutEffect::Trim) ? kFlyingOrder - 1 : kFlyingOrder);
    if (Food().jumpsTogether) Tumble(part);
    const Tween jump =
        Food().jumpsTogether ? Tween::Jump(part, Bowl()->position, kJumpHeight, 1, 0.85s) : ScatterIntoBowl(part);
    // The food's number is captured by value for the same reason; the heap must be that of the
    // food in flight.
    jump.OnComplete([this, part, goes_on, food = static_cast<int>(_foodCnt)] {
      Destroy(part);
      if (_heapCnt == food) FillBowl(_plan.foods[food].heap);
      // Parts land one by one, and this check keeps the later ones from starting the cheer afresh.
      if (_animateState != kCheering) CheerForFood(goes_on);
    });
  }
}

void Cut::CheerForFood(bool goes_on) {
  CharacterSnd();
  Burst(Bowl()->position);
  _animateState = kCheering;
  Game()._mainCharacter->PlayAfresh(2, "2", true).OnComplete([this, goes_on](const Skeleton::Completion& round) {
    // Rounding lets a round that ends slightly early, at 1.98 lengths, count as the second. If
    // nothing follows, the character keeps cheering and never goes back to idling.
    if (!goes_on || std::lround(round.trackTime / round.length) < kCheerRounds) return;
    PlayIdle(Game()._mainCharacter);
    _animateState = kIdling;
  });
}

}  // namespace dalomi
