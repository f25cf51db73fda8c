/*
 * Gives the stages their shared footing: the manager and panel, pointer handling, the touch lock,
 * character animation and voices, hint arrows and the gauge. SetManager has to come first, since
 * nearly everything here reaches the game through it. Each late update passes the pointer to one
 * handler at most, and only while the stage is current. Delayed work can outlast its stage, so the
 * lock functions check that again when they run.
 */
#include "core/stage/make_food.h"

#include "core/dish/stage_build.h"

namespace dalomi {
namespace {

constexpr int kRotatingVoices = 6;
constexpr float kHintBounceShare = 0.075F;
constexpr Seconds kArrowFadeIn = 0.25s;

}  // namespace

void PlayIdle(Handle<Skeleton> skeleton) { skeleton->PlayAfresh(1, "1", true); }

Tween FadeAway(Obj object, Seconds time) {
  return Tween::Fade(object, 0, time).OnComplete([object] { object->SetActive(false); });
}

void PlayAction(Handle<Skeleton> skeleton, int num, bool loop) {
  Skeleton::Entry& action = skeleton->PlayAfresh(2, std::to_string(num), loop);
  if (!loop) action.OnComplete([skeleton] { PlayIdle(skeleton); });
}

void MakeFood::SetManager(Handle<GameManager> gm) {
  _gamemanager = gm;
  _panel = gm->_subPanel;
  _stageNumber = gm->_currentGameStage;
  // Needs the manager and the stage number set above, as Dish() reads through the manager.
  _atlas = StageBuild::For(Dish(), *gm->Plan().Stage(_stageNumber)).atlas;
}

void MakeFood::OnStart() {
  _isFirst = false;
  _sndCnt = -1;
  LockTouches();
}

bool MakeFood::TakesTouches() const { return !IsPaused() && !Game()._skipped; }

void MakeFood::OnLateUpdate() {
  if (!IsCurrentStage() || !TakesTouches()) return;
  // The order matters when a press and a release fall in the same step: the press wins.
  if (Input::Pressed()) {
    touchBegan();
  } else if (Input::Released()) {
    touchEnded();
  } else if (Input::Held()) {
    touchMoved();
  }
}

void MakeFood::touchBegan() { Game().ClickParticle(TouchPos()); }

// A routine such as TouchPossible may end after the next stage was built; without the test it
// would change that stage's lock.
void MakeFood::LockTouches() {
  if (IsCurrentStage()) Game()._clearStage = true;
}

void MakeFood::UnlockTouches() {
  if (IsCurrentStage()) Game()._clearStage = false;
}

Routine MakeFood::TouchPossible(Seconds waittime) {
  co_await waittime;
  Log::Debug("touch possible");
  UnlockTouches();
}

void MakeFood::CompleteAction(bool endGame, const std::string& subSound, bool subCharacter, int num, Seconds) {
  // The action replaces whatever the stage had started, so no animation counts as running any
  // more.
  _animateState = -1;
  CharacterSnd(subSound);
  PlayAction(Game()._mainCharacter, num, endGame);
  if (!subCharacter) return;
  const auto second = Game()._subCharacter->Get<Skeleton>();
  second ? PlayAction(second, num, endGame) : Log::Debug("skeleton null");
}

void MakeFood::ResetAnimation() {
  _animateState = -1;
  PlayIdle(Game()._mainCharacter);
  if (const Obj second = Game()._subCharacter) PlayIdle(second->Get<Skeleton>());
}

void MakeFood::CharacterSnd(const std::string& subSound) {
  // The exchange closes the gate and tells whether it was closed already; a voice asked for
  // meanwhile is dropped, not queued.
  if (std::exchange(_isCharacterSnd, true)) return;
  // Starts from -1, so the clips run 0 to 5 and then 0 again. A named clip moves the count on too.
  _sndCnt = (_sndCnt + 1) % kRotatingVoices;
  PlayEffect(subSound.empty() ? fmt::format("eff_fleni_fb_{}", _sndCnt) : subSound);
  StartRoutine(ReopenVoiceGate());
}

Routine MakeFood::ReopenVoiceGate() {
  co_await 0.5s;
  _isCharacterSnd = false;
}

void MakeFood::FirstNarr(Seconds time) {
  After(time, [this] {
    // Tested when the time is up, not when the call is made.
    if (!Game()._skipped) Game().NarrPlay(GameManager::NARRATION_SOUND_WAIT_TIME);
  });
}

Routine MakeFood::HintBounce(Obj t) {
  Tween::Kill(t);
  // Ends once the object is gone, as the handle then tests false.
  while (t) {
    Tween::PunchScale(t, t->scale * kHintBounceShare, 0.95s, 0, 1).Ease(OutSine);
    PlayEffect("eff_1_1");
    // Longer than the punch of 0.95 s, so the next one reads a scale that has come to rest.
    co_await 1.05s;
  }
}

Obj MakeFood::NewArrow(int num, Vec2 position, float angle) {
  const Obj arrow = Util::getInstance().getArrowObj(num);
  arrow->SetParent(Panel());
  arrow->position = position;
  arrow->angle = angle;
  arrow->SetScale(kPixelsPerUnit);
  arrow->SetActive(true);
  // An arrow stands over the stage before while that fades out, so it waits to be seen with its own stage.
  if (Game().IsChangingStage()) {
    arrow->SetAlpha(0);
    NewSequence().Wait(GameManager::SCENE_FADETIME).Append(Tween::Fade(arrow, 1, kArrowFadeIn));
  }
  return arrow;
}

Obj MakeFood::NewStirArrow(Vec2 position, Seconds fade_in) {
  const Obj arrow = NewArrow(1, position);
  // Mirrored, so that the arrow's picture points the other way round the circle.
  arrow->scale.x *= -1;
  arrow->SetAlpha(0);
  Tween::Fade(arrow, 1, fade_in);
  Tween::Rotate(arrow, 360, 2s, Turn::Full).Ease(Linear).Loops(kForever);
  return arrow;
}

void MakeFood::Sparkle(Vec2 size, Vec2 position, int sprite, bool cyan) {
  PlayEffect("eff_success");
  Game()._blingBling->Owner()->SetActive(true);
  Game()._blingBling->playBlingBling(size, position, sprite, cyan);
}

void MakeFood::MakeGaugeBar(const std::array<Vec2, 3>& pos, std::string_view iconStr) {
  MakeGaugeBar(pos, MaterialSprite(iconStr));
}

void MakeFood::MakeGaugeBar(const std::array<Vec2, 3>& pos, const Sprite& icon) {
  const Atlas& atlas = Util::getInstance().GetAtlas(Util::AtlasName::PourAndChurnAtlas);
  // The parts hang on the game's canvas, not in the panel, so DestroyGauge has to remove them.
  _gaugeBackground = NewImage("GaugeBack", atlas.GetSprite("5_f_2"), Game().canvas, pos[0]);
  _gaugeBar = NewImage("Gauge", atlas.GetSprite("5_f_1"), Game().canvas, pos[1]);
  _gaugeBar->Get<Image>()->SetFill(0);
  _gaugeIcon = NewImage("GaugeIcon", icon, Game().canvas, pos[2]);
}

float MakeFood::FillGauge(float amount) {
  _gaugeBar->Get<Image>()->SetFill(GaugeFill() + amount);
  return GaugeFill();
}

void MakeFood::DestroyGauge() {
  for (const Obj part : {_gaugeBackground, _gaugeBar, _gaugeIcon}) Destroy(part);
}

}  // namespace dalomi
