#pragma once

#include "stages/finish/finishing_stage.h"

namespace dalomi {

// The freezing stage. While the child holds a finger on the character, the wind machine blows, the gauge fills and
// frost settles on the food. Each child of the freeze panel is a group of layers, one for each level of frost.
class Freeze : public FinishingStage {
 public:
  void SetManager(Handle<GameManager> gm) override;
  void SetFood(int gamemode) override;

 protected:
  void touchMoved() override;
  void touchEnded() override;

 private:
  enum Animation { kAtRest = 1, kBlowing };

  void StartBlowing(Vec2 touch);
  void StopBlowing();
  void StopSounds();
  void SetAnimation(Animation num);
  void ChangeLevel();
  void ShowParticle();
  Vec2 BurstPlace(int burst) const;
  void Finish();
  std::string ShiverSound() const { return "eff_14_" + Game().characterStr; }

  Obj _freezePanel;
  Obj _character;
  Obj _windMachine;
  // The next level of frost.
  int _levelCnt = 1;
  int _particleCnt = 0;
};

}  // namespace dalomi
