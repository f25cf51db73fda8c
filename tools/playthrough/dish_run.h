#pragma once

#include <limits>
#include <memory>

#include "core/dish/game_manager.h"
#include "playthrough/gestures.h"
#include "playthrough/report.h"

namespace dalomi {

enum class Style { Careful, Toddler };

struct RunOptions {
  std::string dish;
  std::string lang = "en";
  std::uint32_t seed = 1;
  Style style = Style::Careful;
  // Stages before `from` are left out, and the run is finished when the stage after `to` begins.
  int from = 1;
  int to = std::numeric_limits<int>::max();
  std::string appId = kPackageAppId;
};

// One dish in a world of its own, with a player and an observer who writes the report. Tools call PlayThrough; a test
// can also reach a stage, work the player by hand, and look at the driver and the report.
class DishRun {
 public:
  explicit DishRun(RunOptions options) : DishRun(std::move(options), nullptr) {}
  // Takes over the dish that an app has just started in its own world.
  explicit DishRun(World& world);

  // Plays on to the end of the run, or to a stall.
  const DishReport& PlayThrough();
  // Plays on, and returns in the step that builds `stage`.
  void PlayTo(int stage);
  // Plays on until the condition holds, which is tested after every step; false if the run ends or stalls first.
  bool PlayUntil(const Player::Condition& condition);

  Player& Child() { return _player; }
  GameManager& Game() { return *_driver; }
  World& GetWorld() { return _world; }
  const DishReport& Report() const { return _report; }
  int CurrentStage() const { return _report.stages.back().stage; }
  bool HasStageEnded() const { return _report.stages.back().endGames > 0; }
  // What the player is doing, or else the line that was asked for last.
  std::string StepName() const;

  // Called after every step of the world.
  std::function<void()> onStep;

 private:
  struct Interruption {};

  DishRun(RunOptions options, World* running_world);
  void StartDish();
  void Hear(Log::Level level, std::string_view line);
  void AfterStep();
  void FollowStage();
  void CheckStageChange();
  void CheckLoops();
  void FollowNarration();
  bool IsOver() const;
  void Act();
  void PlayEnding();
  void Fail(const std::string& what);

  RunOptions _options;
  const DishPlan& _plan;
  DishReport _report;
  std::unique_ptr<World> _ownWorld;
  World& _world;
  Player _player;
  GestureTable _gestures;
  Handle<GameManager> _driver;
  Log::Listener _listener;

  const Player::Condition* _goal = nullptr;
  std::int64_t _stageStart = 0;
  std::int64_t _nextMischief = 0;
  bool _isInGesture = false;
  bool _hasFailed = false;
  int _linesAsked = 0;
  std::vector<Handle<AudioSource>> _loopsOfLastStage;
  // A line that is being spoken, the steps for which it has played, and its volume after the step before.
  struct SpokenLine {
    Handle<AudioSource> sound;
    std::int64_t steps = 0;
    float volume = 1;
  };
  std::vector<SpokenLine> _spoken;
};

}  // namespace dalomi
