#include "stages/prepare/make_rice.h"

namespace dalomi {
namespace {

constexpr float COLLECTFULLAREA = 350;
constexpr float CHANGEPOSCHECK = 0.2F;
constexpr float kGaugeStep = 0.004F;
constexpr float kFullPile = 99;
constexpr float kPileStep = 0.5F;
constexpr float kWaterLine = FromTop(0, 390.5F).y;
constexpr float kWaterStep = 1.5F;
constexpr int kSecondBowlOrder = 202;
constexpr int kClosedPotOrder = 10;
constexpr int kPotTrack = 3;
constexpr int kCookedRiceChild = 5;
constexpr Vec2 kStirCentre = FromTop(819, 397);
constexpr Vec2 kRipple{2, -2};
constexpr std::array<Vec2, 3> kGauge = {FromTop(826, 654), FromTop(826, 654), FromTop(565, 654)};

Sprite PotBackdrop() { return Util::getInstance().GetAtlas(Util::AtlasName::BackGroundAtlas).GetSprite("9-2_back"); }

}  // namespace

void MakeRice::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  _bowlAnim = Panel()->Child(2);
  _sourcePanel = Panel()->Child(3);
  _potAnim = Panel()->Child(4);
  _ricePanel = Basin()->Child(2);
  _potBackdrop.Add(PotBackdrop());
  const auto pot = _potAnim->Get<Skeleton>();
  pot->SetMix("3", "4", 0.15s);
  pot->SetMix("4", "3", 0.15s);
  pot->SetMix("4", "5", 0.1s);
}

void MakeRice::SetFood(int) {
  Invoke("NextStage", 2s, [this] { NextStage(); });
}

void MakeRice::NextStage() {
  switch (CurrentStyle()) {
    case Style::PourRice:
    case Style::PourWater:
      return OfferBowl();
    case Style::Stir:
      return OfferStirring();
    case Style::Cook:
      return OfferPot();
    case Style::MoveToPot:
      StartRoutine(MoveToPot());
  }
}

void MakeRice::CompleteAction(bool endGame, const std::string& subSound, bool subCharacter, int, Seconds delay) {
  MakeFood::CompleteAction(endGame, subSound, subCharacter, 2, delay);
  LockTouches();
  DestroyGauge();
  if (endGame) return;
  ++_gameSubStep;
  Invoke("NextStage", 1.5s, [this] { NextStage(); });
}

void MakeRice::Celebrate() { Sparkle({300, 300}, Basin()->position); }

void MakeRice::touchMoved() {
  if (!IsFollowingTouch()) return;
  const Style style = CurrentStyle();
  const float distance = Distance(TouchPos(), (style == Style::Cook ? _potAnim : Pile())->position);
  switch (style) {
    case Style::PourRice:
    case Style::PourWater:
      return distance < COLLECTFULLAREA ? StartPouring() : StopPouring();
    case Style::Stir:
      if (distance > COLLECTFULLAREA) return StopStirring();
      StartStirring();
      return MixBowl(TouchPos());
    case Style::Cook:
      return distance <= COLLECTFULLAREA ? TouchPot() : LeavePot();
    case Style::MoveToPot:
      return;
  }
}

void MakeRice::touchEnded() {
  if (!IsFollowingTouch()) return;
  _isBeginTouch = false;
  switch (CurrentStyle()) {
    case Style::PourRice:
    case Style::PourWater:
      return StopPouring();
    case Style::Stir:
      return StopStirring();
    case Style::Cook:
      return LeavePot();
    case Style::MoveToPot:
      return;
  }
}

void MakeRice::OfferBowl() {
  Game().NarrPlay(0.5s);
  if (_gameSubStep > 0) _bowlAnim->SetOrder(kSecondBowlOrder);
  _bowlAnim->SetActive(true);
  _bowlAnim->SetAlpha(0);
  Tween::Fade(_bowlAnim, 1, 1s);
  StartRoutine(TouchPossible(1s));
}

void MakeRice::SetAnimation(State state) {
  _animateState = state;
  _bowlAnim->Get<Skeleton>()->PlayAfresh(state, std::to_string(state), true);
}

void MakeRice::StartPouring() {
  if (_animateState == kWorking) return;
  const bool is_water = CurrentStyle() == Style::PourWater;
  LoopEffect(is_water ? "eff_4_1_2" : "eff_3_1");
  SetAnimation(kWorking);
  if (is_water) {
    StillWater();
    for (const Obj layer : WaterLayers()) Tween::ShakeScale(layer, kRipple, 0.75s, 2).Loops(kForever);
  }
  StartRoutine(PourBowl(), "PourBowl");
}

void MakeRice::StopPouring() {
  if (_animateState == kResting) return;
  const bool is_water = CurrentStyle() == Style::PourWater;
  StopEffect(is_water ? "eff_4_1_2" : "eff_3_1");
  SetAnimation(kResting);
  StopRoutine("PourBowl");
  if (is_water) SettleWater(1.5s);
}

Routine MakeRice::PourBowl() {
  if (CurrentStyle() == Style::PourRice) {
    while (Pile()->scale.x < kFullPile) {
      Pile()->scale += kPileStep;
      co_await 0.01s;
    }
    co_return FinishRice();
  }
  while (WaterLayers()[0]->position.y < kWaterLine) {
    for (const Obj layer : WaterLayers()) layer->position.y += kWaterStep;
    co_await 0.01s;
  }
  FinishWater();
}

void MakeRice::FinishRice() {
  StopPouring();
  Tween::ShakeScale(Pile(), {1, 1}, 1s, 3);
  FadeAway(_bowlAnim, 1s);
  Celebrate();
  FinishSubStep();
}

void MakeRice::FinishWater() {
  Celebrate();
  StopPouring();
  SettleWater(1.25s);
  Tween::Fade(_bowlAnim, 0, 1s);
  FinishSubStep();
  After(1.4s, [] { PlayEffect("eff_15_cap"); });
  NewSequence()
      .Wait(1.515s)
      .Call([this] {
        _bowlAnim->SetActive(false);
        _potAnim->SetOrder(kClosedPotOrder);
      })
      .Wait(0.5s)
      .Call([this] { WaterLayers()[1]->SetActive(false); });
}

// A shake that is cut short leaves its layer askew, and a tapping child cuts many short.
void MakeRice::StillWater() {
  for (const Obj layer : WaterLayers()) {
    Tween::Kill(layer);
    layer->SetScale(kPixelsPerUnit);
  }
}

void MakeRice::SettleWater(Seconds time) {
  StillWater();
  for (const Obj layer : WaterLayers()) Tween::ShakeScale(layer, kRipple, time, 2);
}

void MakeRice::OfferStirring() {
  Game().NarrPlay(0s);
  UnlockTouches();
  MakeGaugeBar(kGauge, StageSprite("9_icon"));
  _arrowSpr = NewArrow(1, FromTop(820, 375));
  _arrowSpr->scale.x *= -1;
  _arrowSpr->SetAlpha(0);
  Tween::Fade(_arrowSpr, 1, 1s);
  Tween::Rotate(_arrowSpr, 360, 2s, Turn::Full).Ease(Linear).Loops(kForever);
}

void MakeRice::StartStirring() {
  if (std::exchange(_animateState, kWorking) == kWorking) return;
  LoopEffect("eff_5_1");
  if (!std::exchange(_isFirst, true)) PlayEffect("eff_fleni_fb_10");
  _arrowSpr->SetActive(false);
  const Vec2 slosh{Random::Int(-1, 1), Random::Int(-1, 1)};
  Tween::ShakePosition(_ricePanel, slosh / kPixelsPerUnit, 0.5s, 4).Loops(kForever);
  Tween::ShakeScale(_ricePanel, {0.03F, 0.03F}, 0.5s, 5).Loops(kForever);
}

void MakeRice::StopStirring() {
  if (_animateState != kWorking) return;
  _animateState = kResting;
  StopEffect("eff_5_1");
  Tween::Kill(_ricePanel);
  _ricePanel->position = {0, 0};
  _ricePanel->SetScale(1);
  _firstAngle.reset();
  StartRoutine(HintAction(), "HintAction");
}

Routine MakeRice::HintAction() {
  co_await 3s;
  _arrowSpr->SetActive(true);
}

// Everything in the basin follows the finger round, but only sideways movement rinses.
void MakeRice::MixBowl(Vec2 touchPos) {
  const Vec2 reach = touchPos - kStirCentre;
  const float bearing = Degrees(std::atan2(reach.y, reach.x));
  if (!_firstAngle) _firstAngle = bearing;
  for (const Obj child : _sourcePanel->Children()) Tween::Rotate(child, bearing - *_firstAngle, 0.2s);
  if (!_beginTouchPos) _beginTouchPos = touchPos;
  if (std::abs(touchPos.x - _beginTouchPos->x) <= CHANGEPOSCHECK) return;
  _beginTouchPos = touchPos;
  Rinse();
}

void MakeRice::Rinse() {
  if (_fifths.Reach(GaugeFill())) Burst(Pile()->position + Vec2{Random::Int(-100, 100), Random::Int(-100, 100)});
  CheerHalfWay(GaugeFill());
  if (GaugeFill() >= 1) return FinishStirring();
  const float fill = FillGauge(kGaugeStep);
  Pile()->Child("rinsed")->SetAlpha(fill);
  _sourcePanel->Child("swirl")->SetAlpha(fill * 3);
  _ricePanel->Child("starch")->SetAlpha(fill);
}

void MakeRice::FinishStirring() {
  StopStirring();
  StopRoutine("HintAction");
  _arrowSpr->SetActive(false);
  Celebrate();
  FinishSubStep();
  Tween::ShakeScale(Pile(), {2.5F, 2.5F}, 1.5s, 2);
}

Routine MakeRice::MoveToPot() {
  SetSprite(Owner()->Child(0), PotBackdrop());
  for (const Obj group : {Basin(), _sourcePanel}) {
    for (const auto sprite : group->GetAll<SpriteRenderer>()) Tween::Fade(sprite->Owner(), 0, 1s);
  }
  co_await 1s;
  Tween::Fade(_potAnim, 1, 1s);
  _riceSpr = Instantiate("Prefab/MakeRice/RiceWater", Panel());
  for (const auto sprite : _riceSpr->GetAll<SpriteRenderer>()) Tween::Fade(sprite->Owner(), 1, 1s);
  _bowlAnim = Instantiate("Prefab/MakeRice/RiceBowl", Panel());
  ++_gameSubStep;
  co_await 1s;
  NextStage();
}

void MakeRice::OfferPot() {
  Game().NarrPlay(1.5s);
  _riceSpr->Child("swelling")->SetActive(true);
  const auto pot = _potAnim->Get<Skeleton>();
  pot->PlayAfresh(2, "2", false).OnComplete([pot] {
    LoopEffect("eff_16_chu");
    pot->Play(kPotTrack, "3", true);
  });
  After(2s, [this] {
    _arrowSpr = NewArrow(2, FromTop(820, 107));
    _arrowSpr->SetAlpha(0);
    Tween::Fade(_arrowSpr, 1, 1s);
    Tween::PunchPosition(_arrowSpr, {0, -75}, 0.75s, 1).Ease(OutSine).Loops(kForever);
    UnlockTouches();
    MakeGaugeBar(kGauge, StageSprite("9-2_icon"));
  });
}

void MakeRice::SetAnimation_Setmix(State state) {
  if (std::exchange(_animateState, state) == state) return;
  _potAnim->Get<Skeleton>()->Play(kPotTrack, std::to_string(state), true);
}

void MakeRice::LeavePot() {
  SetAnimation_Setmix(kPotIdle);
  LoopEffect("eff_16_chu");
  StopEffect("eff_16_stream");
  _arrowSpr->SetActive(true);
}

void MakeRice::TouchPot() {
  SetAnimation_Setmix(kPotHeld);
  StopEffect("eff_16_chu");
  LoopEffect("eff_16_stream");
  _arrowSpr->SetActive(false);
  if (GaugeFill() >= 1) return FinishCooking();
  CheerHalfWay(GaugeFill());
  _riceSpr->Child("swelling")->SetAlpha(FillGauge(kGaugeStep));
}

void MakeRice::FinishCooking() {
  StopEffect("eff_16_stream");
  PlayEffect("eff_jump");
  Celebrate();
  if (!IsDish(GameMode::Shusi)) RevealCard(StageNumber());
  _potAnim->Get<Skeleton>()->Play(kPotTrack, "5", false);
  After(0.5s, [this] {
    const Obj heap = _riceSpr->Child(kCookedRiceChild);
    heap->SetActive(true);
    Tween::Scale(heap, kPixelsPerUnit, 0.35s).Ease(OutBack);
  });
  Cheer(true);
  Game().EndGame(true);
}

}  // namespace dalomi
