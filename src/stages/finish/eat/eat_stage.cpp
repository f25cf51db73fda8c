/*
 * Plays the eater's side of a meal as a chain of animations, each started when the one before
 * completes. A bite silences the call for food, then leads to Beam if the eater is full and
 * otherwise to Chew, which ends with the mouth open for another bite.
 */
#include "stages/finish/eat/eat_stage.h"

namespace dalomi {
namespace {

constexpr Vec2 kCharacterJumpPos = FromTop(627, 312);
constexpr const char* kCallForFood = "eff_7_1";

}  // namespace

void EatStage::OpenWide(int track) {
  Game()._mainCharacter->PlayAfresh(track, "2", true);
  LoopEffect(kCallForFood);
}

Tween EatStage::JumpToTable() {
  PlayEffect("eff_jump");
  return Tween::Jump(Game()._mainCharacter->Owner(), kCharacterJumpPos, 100, 1, 0.75s);
}

void EatStage::Bite(int track, int bite, int happy, bool isFull, float volume) {
  const std::string munch = "eff_7_" + Game().characterStr;
  StopEffect(kCallForFood);
  // Cut off first, so that quick bites don't pile up munching sounds.
  StopEffect(munch);
  PlayEffectAgain(munch, volume);
  Game()._mainCharacter->PlayAfresh(track, std::to_string(bite), false).OnComplete([this, happy, isFull] {
    isFull ? Beam(happy) : Chew();
  });
}

void EatStage::Chew() {
  Game()._mainCharacter->PlayAfresh(1, "1", false).OnComplete([this] {
    PlayEffect(kCallForFood);
    Game()._mainCharacter->PlayAfresh(2, "2", true);
  });
}

void EatStage::Beam(int happy) {
  PlayEffect(Laugh());
  Game()._mainCharacter->PlayAfresh(happy, std::to_string(happy), true);
}

}  // namespace dalomi
