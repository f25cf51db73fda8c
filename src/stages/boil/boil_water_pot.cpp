// The water pot: fill it, light the fire, boil an egg or noodles, turn the fire off, and strain the noodles. The food
// and the strainer are in boil_water_pot_food.cpp.

#include "stages/boil/boil.h"

namespace dalomi {
namespace {

using Kind = WaterPotRecipe::Kind;

constexpr float WATERPOTCOLLECTDISTANCE = 300;
// Turning the fire off accepts a finger farther from the knob than lighting it does.
constexpr float BUTTONCOLLECTDISTANCE = 70;
constexpr float kKnobReach = 50;
// Pouring heads for 100, but the jug counts as done a little earlier, at 98.
constexpr float kFullWater = 98;
constexpr float kSloshingWater = 80;
constexpr Vec2 kWaterSparkle{350, 350};

}  // namespace

void Boil::SetUpWaterPot() {
  _waterRecipe = WaterPotRecipe::Read(Game().dishData[_isSecondPlay ? "secondWaterPot" : "waterPot"]);
  _waterPotAnimation = Panel()->Child("jug")->Get<Skeleton>();
  _handleSpr = Panel()->Child("knob");
  _food = Panel()->Child(_waterRecipe.food);
  _toolSpr = Panel()->Child("strainer");
  FirstNarr(3s);
  StartRoutine(TouchPossible(1s));
}

// A press only gives feedback, or goes to the base class when it misses its target. The work of
// each step is done in HoldWaterPot.
void Boil::PressWaterPot() {
  switch (WaterStep()) {
    case WaterPotStep::Fill:
      return IsNearJug() ? Burst(TouchPos()) : MakeFood::touchBegan();
    case WaterPotStep::Light:
    case WaterPotStep::TurnOff:
      if (!IsNear(_handleSpr->position, kKnobReach)) return MakeFood::touchBegan();
      return Game().ShowRightParticle(_handleSpr->position, true, true, 2, false);
    case WaterPotStep::Cook:
      if (_waterRecipe.kind != Kind::Egg) return;
      return IsNear(_food->position, BUTTONCOLLECTDISTANCE) ? Burst(TouchPos()) : MakeFood::touchBegan();
    case WaterPotStep::Strain:
      return !_pickedTempObj && IsNear(_food->position, kNoodleReach) ? Burst(TouchPos()) : MakeFood::touchBegan();
  }
}

void Boil::HoldWaterPot() {
  switch (WaterStep()) {
    case WaterPotStep::Fill:
      return HoldJug();
    case WaterPotStep::Light:
      // The call is made with false as well, so a finger that slides off the knob undoes the turn
      // just as lifting it does.
      return FireAction(IsNear(_handleSpr->position, kKnobReach));
    case WaterPotStep::Cook:
      // CookFood sets the "Finish" tag before its first wait, which keeps a finger held on the
      // food from starting it twice.
      if (_food->tag != "Finish" && IsNear(_food->position, BUTTONCOLLECTDISTANCE)) StartRoutine(CookFood());
      return;
    case WaterPotStep::TurnOff:
      if (IsNear(_handleSpr->position, BUTTONCOLLECTDISTANCE)) TurnKnobOff();
      return;
    case WaterPotStep::Strain:
      return CarryNoodles();
  }
}

void Boil::ReleaseWaterPot() {
  // Both calls do nothing unless the jug is pouring or the knob is turning, so any release may
  // make them.
  if (WaterStep() == WaterPotStep::Fill) WaterAction(false);
  if (WaterStep() == WaterPotStep::Light) FireAction(false);
  if (_pickedTempObj) StartRoutine(PutNoodlesDown());
}

void Boil::NextStage() {
  _isBeginTouch = false;
  // Noodles have one step more than the other kinds: they are strained after the fire is off.
  if (WaterStep() == (_waterRecipe.kind == Kind::Noodles ? WaterPotStep::Strain : WaterPotStep::TurnOff)) {
    GiveReward(_waterRecipe.reward);
    PlayEffect("revevuz_food");
    return Game().EndGame(true);
  }
  ++_gameSubStep;
  After(0.5s, [this] { Game().NarrPlay(0s); });
  // The counter has already gone up, so this offers the new step. The knob serves both for
  // lighting and for turning off.
  StartRoutine(WaterStep() == WaterPotStep::Cook     ? OfferFood()
               : WaterStep() == WaterPotStep::Strain ? OfferStrainer()
                                                     : OfferKnob());
}

bool Boil::IsNearJug() const {
  return IsNear(_waterPotAnimation->Owner()->position - Vec2{50, 100}, WATERPOTCOLLECTDISTANCE);
}

void Boil::HoldJug() {
  // While the finger is held this runs again and again; its distance from the jug starts and stops
  // the pouring until the water is high enough.
  if (_waterSpr->scale.y < kFullWater) return WaterAction(IsNearJug());
  Celebrate(kWaterSparkle, 0);
  LockTouches();
  WaterAction(false);
  Cheer(false);
}

void Boil::WaterAction(bool pours) {
  // Only a change gets past this line. Otherwise every call during a hold would restart the sound,
  // the animation and the tween.
  if (std::exchange(_isPotted, pours) == pours) return;
  const float level = _waterSpr->scale.x;
  // The rise and the sloshing both scale the same sprite, so the old tween has to go before a new
  // one starts.
  Tween::Kill(_waterSpr);
  if (pours) {
    LoopEffect("eff_3_1");
    _waterPotAnimation->PlayAfresh(2, "2", true);
    // The time left depends on the level, so the water rises by 20 a second however often the
    // pouring is broken off: 5 seconds from 0, 2 seconds from 60.
    Tween::Scale(_waterSpr, 100, Seconds(5 - 0.05F * level)).Ease(Linear);
    return;
  }
  StopEffect("eff_3_1");
  PlayIdle(_waterPotAnimation);
  // Fuller water sloshes wider but slower: a level of 80 gives a strength of 6.4 and 7 shakes, a
  // level of 98 gives 7.84 and 5. Below 80 it lies still.
  if (level >= kSloshingWater)
    Tween::ShakeScale(_waterSpr, Vec2(0.08F * level), 2.5s, static_cast<int>(17 - 0.12F * level));
}

Routine Boil::OfferKnob() {
  // The arrow is made only for lighting and is kept hidden afterwards, so that turning off can
  // show the same one again.
  if (WaterStep() == WaterPotStep::Light) {
    const Obj jug = _waterPotAnimation->Owner();
    FadeAway(jug, 0.5s);
    co_await Timer(1s);
    _arrowSpr = NewArrow(2, FromTop(1201, 550));
    Tween::PunchPosition(_arrowSpr, {0, 25}, 1s, 1, 0).Ease(InSine).Loops(kForever);
  }
  _arrowSpr->SetActive(true);
  _arrowSpr->SetAlpha(0);
  // The second time, the knob waits for its arrow to show whole.
  if (WaterStep() == WaterPotStep::TurnOff) {
    co_await Tween::Fade(_arrowSpr, 1, 1s);
  } else {
    Tween::Fade(_arrowSpr, 1, 0.5s);
  }
  UnlockTouches();
}

// The flame rises as slowly as the knob turns, and both go back if the finger leaves too soon.
void Boil::FireAction(bool turns_on) {
  // Turning starts only from Off, and springing back only from Turning. While the knob springs
  // back both requests are ignored, until it has returned and is Off again.
  if (_knob != (turns_on ? Knob::Off : Knob::Turning)) return;
  _knob = turns_on ? Knob::Turning : Knob::SpringingBack;
  _arrowSpr->SetActive(!turns_on);
  // A negative scale runs the flame's animation backwards, at twice its normal speed, so it sinks
  // faster than it rose.
  _fireAnimation->timeScale = turns_on ? 0.3F : -2;
  if (turns_on) {
    PlayEffect("eff_3_2");
    _fireAnimation->PlayAfresh(1, "1", false);
    // The fire counts as lit only when the full two seconds of turning are over.
    Tween::Rotate(_handleSpr, 180, 2s, Turn::Full).OnComplete([this] { FireLit(); });
  } else {
    StopEffect("eff_3_2");
    Tween::Kill(_handleSpr);
    Tween::Rotate(_handleSpr, 0, 0.2s, Turn::Full).OnComplete([this] { _knob = Knob::Off; });
  }
}

void Boil::FireLit() {
  Celebrate(kWaterSparkle, 0);
  LockTouches();
  // The rising flame was slowed to 0.3; the burning one needs the normal speed back.
  _fireAnimation->timeScale = 1;
  _fireAnimation->PlayAfresh(2, "2", true);
  StartBoiling();
  Cheer(false);
}

}  // namespace dalomi
