// A jar held over the bowl, the cake pan or the ice tray.

#include "stages/pour/churn/pour_and_churn.h"

namespace dalomi {
namespace {

constexpr Seconds kTimeToPourAll = 5s;
constexpr Seconds kTimeSavedByScale = 0.045s;
constexpr float kSauceAlphaPerStep = 0.01F;
constexpr float kWobbleShare = 0.045F;

constexpr int COMPLETECNT = 12;
constexpr Vec2 kAboveIceTray = FromTop(819, 200);
constexpr float kIceTrayReach = 400;

}  // namespace

void PourAndChurn::Prepare() {
  _materialAnimation = NewPart(Step().container);
  _materialAnimation->SetActive(false);
  _materialAnimation->Get<Skeleton>()->Play(2, "2", true);
  _materialAnimation->scale.x *= -1;
  _pourSource = AddToBowl(Step().food, Step().order.value_or(_gameSubStep + 2));
  _pourSource->SetScale(Step().start);
  if (Step().fadesIn) _pourSource->SetAlpha(0);
  UnlockAfter(1s);
}

std::string PourAndChurn::PourSound() const {
  return Step().sound.value_or(Style() == PourStyle::ShapeFill ? "eff_4_1" : "eff_3_1");
}

void PourAndChurn::TipJar(Vec2 touch) {
  _pickedTempObj->SetActive(false);
  _materialAnimation->position = touch;
  _materialAnimation->SetActive(true);
  if (!std::exchange(_isActing, true)) LoopEffect(PourSound());
}

// Taken away from the bowl, the jar stops pouring, and the pool stays as large as it has grown.
void PourAndChurn::RightJar(Vec2 place) {
  if (StopPouring(place)) Tween::Kill(_pourSource);
}

// The jar is set upright at `place`. Returns whether it was pouring.
bool PourAndChurn::StopPouring(Vec2 place) {
  _pickedTempObj->position = place;
  _pickedTempObj->SetActive(true);
  _materialAnimation->SetActive(false);
  if (!std::exchange(_isActing, false)) return false;
  StopEffect(PourSound());
  return true;
}

void PourAndChurn::DragTilt(Vec2 touch) {
  if (!_pickedTempObj) return;
  const PourStep& step = Step();
  if (!IsNearBowl(touch + step.offset, step.reach)) return RightJar(touch);
  if (step.fadesIn) {
    _pourSource->SetAlpha(_pourSource->Alpha() + kSauceAlphaPerStep);
  } else if (!_isActing) {
    Tween::Scale(_pourSource, step.goal, kTimeToPourAll - kTimeSavedByScale * _pourSource->scale.x);
  }
  TipJar(touch);
  if (step.fadesIn ? _pourSource->Alpha() >= 1 : _pourSource->scale.y >= step.full) PourComplete();
}

void PourAndChurn::ReleaseJar(Vec2) {
  if (!_pickedTempObj) return;
  RightJar(_firstPos);
  _pickedTempObj = nullptr;
}

// What is still on its way out of the jar lands: the pool grows on to its full size.
void PourAndChurn::PourComplete() {
  CelebrateAddition();
  StopPouring(_pickedTempObj->position);
  FadeAway(_pickedTempObj, 1s);
  if (Step().wobble > 0s) Tween::ShakeScale(_pourSource, Vec2(kWobbleShare * _pourSource->scale.x), Step().wobble, 4);
  CompleteWithLaugh(2s);
}

// The bowl gives way to a shape. The cake pan is then poured into like the bowl, and the donuts are brushed.
void PourAndChurn::SetOutShape() {
  DestroyGauge();
  After(0.5s, [this] { ShowShape(); });
  for (const Obj parent : {_bowl, _sourcesPanel}) {
    for (const Obj child : parent->Children()) FadeAway(child, 1s);
  }
  FadeAway(_bowl, 1s);
  if (IsDish(GameMode::Donut)) {
    After(1.1s, [this] {
      ++_gameSubStep;
      NextMaterial();
    });
    return;
  }
  After(1s, [this] {
    Prepare();
    if (!IsDish(GameMode::Cake)) return;
    Game()._pourStyle.at(_gameSubStep) = static_cast<int>(PourStyle::Tilt);
    UnlockTouches();
  });
}

void PourAndChurn::ShowShape() {
  _shapeBowl = NewPart(Step().shape);
  FadeIn(_shapeBowl);
  if (Step().backdrop.empty()) return;
  const Atlas& backdrops = Util::getInstance().GetAtlas(Util::AtlasName::BackGroundAtlas);
  SetSprite(Owner()->Child(0), backdrops.GetSprite(Step().backdrop));
}

void PourAndChurn::DragOverCells(Vec2 touch) {
  if (!_pickedTempObj) return;
  CountFilledCell();
  if (_doneCnt < COMPLETECNT) return Distance(touch, kAboveIceTray) < kIceTrayReach ? TipJar(touch) : RightJar(touch);
  RightJar(touch);
  FadeAway(_pickedTempObj, 1s);
  CompleteWithLaugh();
}

// A cell's ColliderCheck tags it "none" once the stream has half filled it.
void PourAndChurn::CountFilledCell() {
  for (const Obj cell : _shapeBowl->Child("cells")->Children()) {
    if (cell->tag != "none") continue;
    cell->tag = "Finish";
    ++_doneCnt;
    Tween::Fade(cell->Child(0), 1, 0.25s).OnComplete([this, cell] { Burst(cell->WorldPosition()); });
    return;
  }
}

}  // namespace dalomi
