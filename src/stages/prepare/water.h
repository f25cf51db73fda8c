#pragma once

#include "core/dish/game_manager.h"

namespace dalomi {

// A piece of dirt's alpha is how dirty it is. From this alpha down it is washed, and the stage gives it this name.
inline constexpr float kWashedAlpha = 0.25F;
inline constexpr std::string_view kCountedDirt = "complete";
// The name of a food that no drop is shaking.
inline constexpr std::string_view kFoodAtRest = "0";

// One drop from the shower head. It fades the dirt that it meets, carries off dirt that is washed, and splashes.
class Water : public Behaviour {
 public:
  void SetManager(Handle<GameManager> manager) { _gamemanager = manager; }

 protected:
  void OnTriggerEnter(Handle<Collider> other) override;

 private:
  bool IsRinsingNoodles() const { return _gamemanager->_currentGameMode == GameMode::BibimNoodle; }
  void CarryOff(Obj dirt);
  void Splash();
  void Scatter();

  Handle<GameManager> _gamemanager;
};

}  // namespace dalomi
