#pragma once

#include "core/stage/make_food.h"
#include "core/stage/milestones.h"
#include "stages/boil/afloat.h"
#include "stages/boil/pot_recipe.h"

namespace dalomi {

// Everything that is cooked on the hob but the fish-shaped bread. The water pot (Boil_One) is always played the same
// way: fill it, light the fire, boil something, turn the fire off, perhaps strain. The character's pot (Boil_Two) and
// frying pan (Boil_Three) follow the dish's recipe, one material to a step, each step in one of the BoilStyles.
class Boil : public MakeFood {
 public:
  void SecondPlay() override { _isSecondPlay = true; }
  void SetFood(int gamemode) override;
  void CompleteAction(bool endGame, const std::string& subSound, bool subCharacter, int num, Seconds delay) override;

 protected:
  void OnUpdate() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  enum class WaterPotStep { Fill, Light, Cook, TurnOff, Strain };
  enum class Knob { Off, Turning, SpringingBack };

  static constexpr float PICKDISTANCE = 100;
  static constexpr float COLLECTAREA = 190;
  static constexpr float kToolArea = 290;
  // How near the finger must come to the noodles in the water pot, and the strainer to them.
  static constexpr float kNoodleReach = 200;
  static constexpr int PICKLAYERORDER = 100;
  // Below the seasoning, which is shaken onto what was poured.
  static constexpr int kSourceOrder = 2;
  static constexpr int kPieceOrder = 10;
  static constexpr int _sortOrderCnt = 3;
  static constexpr Vec2 _firstPos = FromTop(218, 513);
  // Where a step's own picture lies in the pot, a little below its middle: the melting butter, and the middle of the
  // stock bag's drift.
  static constexpr Vec2 kInPotPlace = FromTop(819, 368);
  // The name of the routines that keep things moving in the pot.
  static constexpr const char* kMotion = "motion";

  // boil.cpp
  bool IsWaterPot() const { return Game()._currentSubGameType == SubGameType::Boil_One; }
  bool IsFryingPan() const { return Game()._currentSubGameType == SubGameType::Boil_Three; }
  bool IsNear(Vec2 point, float reach) const { return Distance(TouchPos(), point) < reach; }
  Tween Timer(Seconds time) { return NewSequence().Wait(time); }
  void SetUpPot();
  void LightFire();
  void StartBoiling();
  Obj NewLiquid(const std::string& name);
  void TurnBrothInto(const std::string& name, Seconds time, Seconds old_fades = 0s);
  void Celebrate(Vec2 size = {300, 300}, float rise = 50, int sprite = 1);
  void CelebrateInPot();
  void GiveReward(const BoilReward& reward);

  // boil_sequence.cpp
  const BoilStep& Step() const { return _recipe.steps.at(_gameSubStep); }
  bool IsLastStep() const { return _gameSubStep + 1 == std::ssize(_recipe.steps); }
  void NextMaterial();
  void ShowMaterial();
  void PrepareStep();
  void HintMaterial();
  Routine SwapMaterialForProp();
  void UnlockAfter(Seconds time);
  void CloseStep();
  void CompleteStep();
  void TurnFireOffAndComplete();
  void EndRecipe();

  // boil_pieces.cpp
  void AddPieces(const Pieces& kind);
  Obj NewPiece(const Pieces& kind, int index, int batch);
  Vec2 LandingSpot(const Pieces& kind, int index);
  void SetMoving(Obj piece, const Pieces& kind);
  static Obj Coat(Obj piece, int depth);
  Routine Bob(Obj t, float gravity);
  Routine Drift(Obj t);
  Routine Wander(Obj t);
  Routine RotateAction(Obj t, Pieces::Rock style);
  Routine ScaleAction(Obj t);
  Routine ZzambbongWaterAction(std::string frames);
  Routine BoilCompleteAction(Obj t);

  // boil_dropping.cpp
  void Pick(Obj material);
  void TakeTool();
  void PutBack();
  void DropIntoPot();
  Routine MeltButter();
  Routine SpriteBoilAction(Obj frames);
  void DropToBoil();
  Routine BoilWater(Seconds time);
  Routine LiftOut();
  void ShowTray();
  void PickFromTray();
  void DropFromTray();
  Routine TapEgg();
  void ShowSwipeArrow();
  void DragToFold();
  void SuccessAction();

  // boil_pouring.cpp
  void PreparePour();
  void Pour();
  void PausePour();
  void StopPouring();
  Routine EndPour();
  void CookOmelette();
  Routine PourSoySauce();
  bool TapSeasoning();
  void AddSeasoningMark();
  Routine EndSeasoning();
  Routine BreakChocolate(Obj square);
  Routine MeltChocolate();
  void SourceShakeAction();

  // boil_stirring.cpp
  void MakeGauge();
  void PrepareStirring();
  Routine HintAction();
  void Stir();
  void MixBowl();
  void BlendContents();
  void CheerGauge(int spread);
  void FadeGauge();
  Routine EndStirring();
  void SettlePieces();
  void ResetStage();
  void PrepareFrying();
  void Fry();
  void RestSpatula();
  void MixFood();
  Routine EndFrying();
  Routine CatchFood();
  void TossOntoPlate(Obj piece, Obj plate, Vec2 place);

  // boil_water_pot.cpp
  WaterPotStep WaterStep() const { return static_cast<WaterPotStep>(_gameSubStep); }
  void SetUpWaterPot();
  void PressWaterPot();
  void HoldWaterPot();
  void ReleaseWaterPot();
  void NextStage();
  bool IsNearJug() const;
  void HoldJug();
  void WaterAction(bool pours);
  Routine OfferKnob();
  void FireAction(bool turns_on);
  void FireLit();

  // boil_water_pot_food.cpp
  Routine OfferFood();
  Routine CookFood();
  Routine SoftenNoodles();
  Routine SoftenPiece(Obj piece);
  void Simmer(Obj food);
  void BoilComplete();
  void TurnKnobOff();
  Routine OfferStrainer();
  void FadeAction();
  void CarryNoodles();
  Routine PutNoodlesDown();

  bool _isSecondPlay = false;
  Handle<Skeleton> _fireAnimation;
  Handle<Skeleton> _smokeAnimation;
  // The boiling liquid that shows now, and whether the water has turned into something else.
  Obj _waterAnimation;
  bool _hasBroth = false;
  Obj _waterSpr;
  Obj _arrowSpr;
  Obj _pickedTempObj;
  float _moveTime = 0;
  float _rotateTime = 0;

  PotRecipe _recipe;
  // The pot's contents: the pieces' holder, sauces and seasoning. Each turns as it is stirred.
  Obj _sourcesPanel;
  Obj _pieces;
  Obj _butter;
  Obj _omelette;
  float boilCompleteGravity = 40;

  // Of the current step.
  bool _isStepDone = false;
  Obj _material;
  // What is tapped, the tray, or the tilted bottle.
  Obj _prop;
  // The sauce that is poured, or the bag that is boiled.
  Obj _boilSources;
  std::vector<Vec2> _firstPosList;
  int _pourCnt = 0;
  int _MaterialSuccessCnt = 0;
  Milestones _fifths{0.2F};
  // The sauce is flowing, the seasoning is being shaken, or the spatula is in the pan.
  bool _isAtWork = false;
  bool _ganjangPour = false;
  std::optional<Vec2> _endTouchedPos;
  std::optional<Vec2> _beginTouchPos;
  std::optional<float> _firstAngle;

  WaterPotRecipe _waterRecipe;
  Handle<Skeleton> _waterPotAnimation;
  Obj _handleSpr;
  Obj _food;
  Obj _toolSpr;
  Knob _knob = Knob::Off;
  bool _isPotted = false;
  Sequence _FadeSequence;
};

}  // namespace dalomi
