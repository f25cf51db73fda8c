#pragma once

#include <optional>

#include "core/stage/milestones.h"
#include "core/stage/touch_following_stage.h"

namespace dalomi {

// Cooking rice. The dish lists its sub-steps: pouring rice into a basin, rinsing it, moving on to the pot, pouring in
// water, and holding the pot until the rice is done.
class MakeRice : public TouchFollowingStage {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;
  void CompleteAction(bool endGame, const std::string& subSound, bool subCharacter, int num, Seconds delay) override;

 protected:
  void touchMoved() override;
  void touchEnded() override;

 private:
  enum class Style { MoveToPot = -1, PourRice, Cook, PourWater, Stir };
  // Values of `_animateState`. Those of the bowl and the pot are the names of their animations.
  enum State { kResting = 1, kWorking, kPotIdle, kPotHeld };

  // The basin's and the pot's gauge.
  static constexpr std::array<Vec2, 3> kGauge = {FromTop(826, 654), FromTop(826, 654), FromTop(565, 654)};
  static constexpr float kGaugeStep = 0.004F;
  // The track on which the rice cooker plays its states, and the child of the rice that is the cooked heap.
  static constexpr int kPotTrack = 3;
  static constexpr int kCookedRiceChild = 5;
  static Sprite PotBackdrop();

  Style CurrentStyle() const { return static_cast<Style>(Game()._makeRiceStyle.at(_gameSubStep)); }
  Obj Basin() const { return Panel()->Child(1); }
  Obj Pile() const { return _sourcePanel->Child(0); }
  std::array<Obj, 2> WaterLayers() const { return {_riceSpr->Child(0), _riceSpr->Child(1)}; }
  void NextStage();
  void FinishSubStep() { Cheer(); }
  void Celebrate();

  void OfferBowl();
  void StartPouring();
  void StopPouring();
  void SetAnimation(State state);
  Routine PourBowl();
  void FinishRice();
  void FinishWater();
  void StillWater();
  void SettleWater(Seconds time);

  void OfferStirring();
  void StartStirring();
  void StopStirring();
  void MixBowl(Vec2 touchPos);
  void Rinse();
  void FinishStirring();
  Routine HintAction();

  Routine MoveToPot();
  void OfferPot();
  void SetAnimation_Setmix(State state);
  void LeavePot();
  void TouchPot();
  void FinishCooking();

  Obj _bowlAnim;
  Obj _sourcePanel;
  Obj _ricePanel;
  Obj _potAnim;
  // What is in the pot.
  Obj _riceSpr;
  Obj _arrowSpr;
  // Where the finger was at the last step of stirring that counted, and its bearing when this stir began.
  std::optional<Vec2> _beginTouchPos;
  std::optional<float> _firstAngle;
  Milestones _fifths{0.2F};
  PageHold _potBackdrop;
};

}  // namespace dalomi
