/*
 * Turns holding a finger on the character into frost on the food. Each move within reach starts
 * the wind if it is at rest and adds a step to the gauge; leaving the character or lifting the
 * finger stops the wind but keeps the fill. As the fill passes each multiple of the dish's
 * fillPerLevel, the next layer fades in with a round of bursts, and a full gauge ends the game.
 * _animateState keeps sounds and animations from restarting on every move.
 */
#include "stages/finish/freeze.h"

#include <optional>

namespace dalomi {
namespace {

using enum GameMode;

constexpr float COLLECTAREA = 175.5F;
constexpr std::array<Vec2, 3> kGaugePlaces = {FromTop(818, 655), FromTop(818, 655), FromTop(537, 656)};
constexpr std::array<Vec2, 3> kCandyPlaces = {Vec2{607, 196}, Vec2{804, 348}, Vec2{983, 196}};
constexpr int kBurstPlaces = 3;
constexpr const char* kWindSound = "eff_14_ice";

// Stack leaves the earlier layers showing under the new one; Replace fades out the one before.
enum class Layers { Stack, Replace };

struct Frosting {
  const char* panel;
  const char* gaugeIcon;
  // At 0.26 new layers come at fills of 0.26, 0.52 and 0.78; at 0.35 they come at 0.35 and 0.70.
  float fillPerLevel;
  Layers layers;
  // The reward card's number is the stage's, less this.
  std::optional<int> cardOffset;
};

const Frosting& FrostingOf(GameMode dish) {
  static const std::map<GameMode, Frosting> kFrostings = {
      {IceFlake, {"Prefab/Freeze/IceFlakeFreeze", "4_1_b", 0.26F, Layers::Stack, 2}},
      {Icecream, {"Prefab/Freeze/IceCreamFreeze", "20_1_g", 0.35F, Layers::Replace, std::nullopt}},
      {Candy, {"Prefab/Freeze/CandyFreeze", "22_1_b_1", 0.35F, Layers::Stack, 1}},
  };
  // A dish without an entry makes at() throw.
  return kFrostings.at(dish);
}

}  // namespace

void Freeze::SetManager(Handle<GameManager> gm) {
  MakeFood::SetManager(gm);
  Panel()->Child("host")->SetActive(false);
  _character = Instantiate("Prefab/Character/Freeze_" + Game().characterStr, Panel());
  _windMachine = Panel()->Child("wind_machine");
}

void Freeze::SetFood(int) {
  _freezePanel = Instantiate(FrostingOf(Dish()).panel, Panel());
  MakeGaugeBar(kGaugePlaces, FrostingOf(Dish()).gaugeIcon);
  StartRoutine(TouchPossible(2s));
}

void Freeze::touchMoved() {
  if (!IsFollowingTouch()) return;
  const Vec2 touch = TouchPos();
  if (Distance(touch, _character->position) >= COLLECTAREA) return StopBlowing();
  StartBlowing(touch);
  const float fill = FillGaugeByHolding();
  // Checked before the levels, so the step that fills the gauge goes straight to the ending.
  if (fill >= 1) return Finish();
  if (fill < FrostingOf(Dish()).fillPerLevel * static_cast<float>(_levelCnt)) return;
  ChangeLevel();
  InvokeRepeating("ShowParticle", 0s, 0.25s, [this] { ShowParticle(); });
}

void Freeze::touchEnded() {
  if (!IsFollowingTouch()) return;
  StopBlowing();
  _isBeginTouch = false;
}

void Freeze::StartBlowing(Vec2 touch) {
  if (_animateState == kBlowing) return;
  Burst(touch);
  LoopEffect(kWindSound);
  LoopEffect(ShiverSound());
  SetAnimation(kBlowing);
}

void Freeze::StopBlowing() {
  if (_animateState == kAtRest) return;
  StopSounds();
  SetAnimation(kAtRest);
}

void Freeze::StopSounds() {
  StopEffect(kWindSound);
  StopEffect(ShiverSound());
}

void Freeze::SetAnimation(Animation num) {
  _animateState = num;
  for (const Obj figure : {_windMachine, _character}) {
    const auto skeleton = figure->Get<Skeleton>();
    num == kAtRest ? skeleton->Queue(0, "1", true) : skeleton->PlayAfresh(0, "2", true);
  }
}

// Child 0 of a group is its starting look, so _levelCnt begins at 1. A group with too few layers
// is skipped and keeps the look it has.
void Freeze::ChangeLevel() {
  for (const Obj group : _freezePanel->Children()) {
    if (group->ChildCount() <= _levelCnt) continue;
    if (FrostingOf(Dish()).layers == Layers::Replace) Tween::Fade(group->Child(_levelCnt - 1), 0, 0.5s);
    Tween::Fade(group->Child(_levelCnt), 1, 0.5s);
  }
  ++_levelCnt;
}

// A round of bursts ends on place 0, so every round after the first starts from place 1.
void Freeze::ShowParticle() {
  // The first round bursts at places 0, 1, 2 and 0, later ones at 1, 2 and 0.
  if (_particleCnt == kBurstPlaces) {
    CancelInvoke("ShowParticle");
    _particleCnt = 0;
  }
  Burst(BurstPlace(_particleCnt++));
}

Vec2 Freeze::BurstPlace(int burst) const {
  if (IsDish(Candy)) return kCandyPlaces.at(burst);
  if (IsDish(Icecream)) return _freezePanel->Child(burst)->position;
  // Bursts 0, 1 and 2 fall 100 to the left, in the middle and 100 to the right, each at a random
  // height.
  return _freezePanel->Child(0)->position + Vec2(100 * (burst - 1), Random::Int(-50, 50));
}

void Freeze::Finish() {
  // Stops only the sounds, because the closing animations are set separately below.
  StopSounds();
  PlayEffect("eff_success");
  PlayEffect(Laugh());
  if (const auto offset = FrostingOf(Dish()).cardOffset) RevealCard(StageNumber() - *offset);
  Game().EndGame(true);
  DestroyGauge();
  After(2.5s, [this] {
    // Only the first group's layers melt away.
    for (const Obj frost : _freezePanel->Child(0)->Children()) Tween::Fade(frost, 0, 2s);
  });
  LockTouches();
  PlayIdle(_windMachine->Get<Skeleton>());
  _character->Get<Skeleton>()->PlayAfresh(3, "3", true);
}

}  // namespace dalomi
