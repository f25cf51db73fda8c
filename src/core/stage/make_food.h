#pragma once

#include <array>

#include "core/dish/game_manager.h"
#include "core/effects/my_skeleton.h"

namespace dalomi {

// The base of every stage. The driver adds it to the stage object, makes its panel, and calls SetManager, perhaps
// SecondPlay, and SetFood. From then on it turns the pointer into at most one of touchBegan, touchEnded and touchMoved
// a step. A stage starts locked; its handlers test the lock themselves.
//
// Positions given to and by the helpers here are design coordinates.
class MakeFood : public Behaviour {
 public:
  MakeFood() = default;
  MakeFood(const MakeFood&) = delete;

  // An override calls this one first.
  virtual void SetManager(Handle<GameManager> gm);
  // `gamemode` is the dish number less one.
  virtual void SetFood(int /*gamemode*/) {}
  virtual void SecondPlay() {}
  // The character's animation `num` with a voice (the rotating praise if `subSound` is empty): looped if `endGame`,
  // otherwise once and back to idle. `delay` is for overrides.
  virtual void CompleteAction(bool endGame, const std::string& subSound, bool subCharacter, int num, Seconds delay);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  // By default, whenever the game is neither paused nor settling after a stage change.
  virtual bool TakesTouches() const;
  // Shows the tap effect.
  virtual void touchBegan();
  virtual void touchEnded() {}
  virtual void touchMoved() {}

  GameManager& Game() const { return *_gamemanager; }
  Obj Panel() const { return _panel; }
  GameMode Dish() const { return Game()._currentGameMode; }
  int DishNumber() const { return static_cast<int>(Dish()); }
  template <class... Dishes>
  bool IsDish(Dishes... dishes) const {
    return IsAnyOf(Dish(), dishes...);
  }
  int StageNumber() const { return _stageNumber; }
  // False once the next stage has been built, while this one fades and after.
  bool IsCurrentStage() const { return Game()._currentGameStage == _stageNumber; }
  Vec2 TouchPos() const { return Util::getTouchPos(Owner()); }
  static bool IsPaused() { return Util::getInstance().isPause; }
  // The atlas of this kind of stage.
  const Atlas& StageAtlas() const { return Util::getInstance().GetAtlas(_atlas); }
  Sprite StageSprite(std::string_view name) const { return StageAtlas().GetSprite(name); }
  // The materials, gauges and fillings that several kinds of stage share.
  static Sprite MaterialSprite(std::string_view name) {
    return Util::getInstance().GetAtlas(Util::AtlasName::PourAndChurnAtlas).GetSprite(name);
  }

  // The lock is the driver's `_clearStage`. A stage that is over can no longer change it.
  bool IsLocked() const { return Game()._clearStage; }
  void LockTouches();
  void UnlockTouches();
  Routine TouchPossible(Seconds waittime);

  // The clip of the dish's character laughing.
  std::string Laugh() const { return "eff_" + Game().characterStr + "_haha"; }
  // At most one voice in half a second.
  void CharacterSnd(const std::string& subSound = "");
  // Asks for the next line after `time`, unless the stage change is still settling then.
  void FirstNarr(Seconds time);
  void ResetAnimation();
  // Pulses `t` for ever. Start it under the name "HintBounce".
  Routine HintBounce(Obj t);
  // A shown hint arrow in the panel, at its design size.
  Obj NewArrow(int num, Vec2 position, float angle = 0);
  // The arrow that circles over a bowl to ask for stirring: it fades in, then turns for ever.
  Obj NewStirArrow(Vec2 position, Seconds fade_in);

  // The character's animation 2 with the rotating praise, looped for good if `endGame`.
  void Cheer(bool endGame = false) { CompleteAction(endGame, "", false, 2, 1s); }
  // The large correct-answer burst, with its sound.
  void Burst(Vec2 position, int sprite = 0) { Game().ShowRightParticle(position, false, false, sprite, false); }
  // The success sound, and the scene sparkle over an area around a point.
  void Sparkle(Vec2 size, Vec2 position, int sprite = 0, bool cyan = false);
  void RevealCard(int card) { StartRoutine(Game().ShowCard(card)); }

  // `pos` is where the background, the bar and the icon stand; `iconStr` is a sprite of PourAndChurnAtlas.
  void MakeGaugeBar(const std::array<Vec2, 3>& pos, std::string_view iconStr);
  void MakeGaugeBar(const std::array<Vec2, 3>& pos, const Sprite& icon);
  float GaugeFill() const { return _gaugeBar->Get<Image>()->Fill(); }
  // Returns the new fill.
  float FillGauge(float amount);
  void DestroyGauge();

  Handle<GameManager> _gamemanager;
  // The character animation that the stage started last, so that it is not restarted; -1 for none.
  int _animateState = -1;
  // An accepted press is still held.
  bool _isBeginTouch = false;
  int _gameSubStep = 0;
  bool _isFirst = false;
  Obj _gaugeBackground;
  Obj _gaugeBar;
  Obj _gaugeIcon;

 private:
  Routine ReopenVoiceGate();

  Obj _panel;
  int _stageNumber = 0;
  Util::AtlasName _atlas = Util::AtlasName::CommonAtlas;
  int _sndCnt = -1;
  bool _isCharacterSnd = false;
};

// Clears the skeleton and loops "1" on track 1.
void PlayIdle(Handle<Skeleton> skeleton);
// Clears the skeleton and plays animation `num` on track 2: looped, or once and then idle.
void PlayAction(Handle<Skeleton> skeleton, int num, bool loop);
// Fades `object` out, and hides it once it is clear.
Tween FadeAway(Obj object, Seconds time);

}  // namespace dalomi
