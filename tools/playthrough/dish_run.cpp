/*
 * Plays a dish with a simulated player and gathers what happens into a report. PlayUntil repeats
 * Act, which makes one move at a time; the steps taken during a move come back through AfterStep,
 * which checks the scene and can throw Interruption to break the move off. Log lines arrive
 * separately through Hear. Both paths call FollowStage first, because the last entry of the
 * report's stages stands for the current stage everywhere in this code.
 */
#include "playthrough/dish_run.h"

#include "app/game.h"
#include "core/stage/make_food.h"
#include "playthrough/narration_columns.h"
#include "playthrough/toddler.h"

namespace dalomi {
namespace {

// Both limits count from the start of a stage, not of the run. The toddler has five times as long.
constexpr Seconds kLongestCarefulStage = 300s;
constexpr Seconds kLongestToddlerStage = 1500s;
constexpr std::size_t kMostErrors = 10;
// A line may begin while the one before fades into its last breath.
constexpr Seconds kHeardOverlap = 0.25s;

// A driver whose first playable stage is a later one, as though the earlier ones had been played.
class LateStarter : public PlannedGameManager {
 public:
  LateStarter(GameMode dish, int from) : PlannedGameManager(dish), _from(from) {}

 protected:
  void NextStage() override {
    if (_currentGameStage == Opening) {
      // The opening fades its line by the column before the next line's, which the jump below moves past.
      const Util& util = Util::getInstance();
      const auto sounds = util._effectNarrationManager;
      StartRoutine(sounds->StopNarrationSound(sounds->NarrationLine(util.IsKorean(), Plan().name, 0), false));
      // The base class then advances from the stage before `_from`. With `_from` 4 the stage is
      // set to 3, while the narration column is already that of stage 4.
      _currentGameStage = static_cast<GameStage>(_from - 1);
      _narrCnt = FirstNarrationColumn(Plan(), _from);
      if (_from > 1) NewObject("skipped", CurrentStageObject());
    }
    PlannedGameManager::NextStage();
  }

 private:
  int _from;
};

// Throws for an unknown dish, so the constructor can bind its plan reference before any world is
// made.
const DishPlan& RequirePlan(const std::string& dish) {
  const DishPlan* plan = FindPlan(dish);
  if (!plan) throw std::runtime_error("there is no dish called " + dish);
  return *plan;
}

}  // namespace

// Only the dish and the language are taken from the running world; the other options keep their
// defaults. No world is owned, so StartDish is skipped.
DishRun::DishRun(World& world)
    : DishRun({.dish = world.SceneName(), .lang = Util::getInstance().IsKorean() ? "ko" : "en"}, &world) {}

// The initialisers depend on the order of the members: the plan and report read the options, and
// the player needs the world. The listener can already call Hear while `_driver` is null, so lines
// logged during the start go to the opening's entry.
DishRun::DishRun(RunOptions options, World* running_world)
    : _options(std::move(options)),
      _plan(RequirePlan(_options.dish)),
      _report{.dish = _options.dish, .lang = _options.lang, .stages = {{.stageClass = "Opening"}}},
      _ownWorld(running_world ? nullptr : std::make_unique<World>(_options.seed)),
      _world(running_world ? *running_world : *_ownWorld),
      _player(_world, _options.seed),
      _listener([this](Log::Level level, std::string_view line) { Hear(level, line); }) {
  // With a StageCount of 8, `from` may be 1 to 7.
  if (_options.from < 1 || _options.from >= _plan.StageCount()) {
    throw std::runtime_error(fmt::format("{} has no stage {}", _plan.name, _options.from));
  }
  for (const auto add : {AddPrepareGestures, AddCutGestures, AddBoilGestures, AddPourGestures, AddFinishGestures})
    add(_gestures);
  if (_ownWorld) StartDish();
  // The driver is part of the scene, so it can be looked up only after StartDish has built it.
  _driver = _world.Root().GetInChildren<GameManager>();
  _stageStart = Time::Frame();
  _player.onStep = [this] { AfterStep(); };
}

void DishRun::StartDish() {
  _world.applicationId = _options.appId;
  SetUpGame(_world);
  if (_options.from > 1) {
    // Registered after SetUpGame and before StartScene, so that the scene is built with the late
    // starter under the manager's usual name.
    RegisterComponent(_plan.name + "GameManager", [dish = _plan.Mode(), from = _options.from] {
      return std::make_unique<LateStarter>(dish, from);
    });
  }
  Util::getInstance().is_korean = _options.lang == "ko";
  StartScene(_world, _plan.name);
  _world.Step();
}

void DishRun::Hear(Log::Level level, std::string_view line) {
  constexpr std::string_view kNarration = "NarrationSoundName == ";
  constexpr std::string_view kCard = "ShowCard == ";
  // A new stage may log before its step is over. Following it first credits the line to that stage
  // and not to the one just ended.
  if (_driver) FollowStage();
  // A run that stops short is not concerned with the stage after its last.
  if (CurrentStage() > _options.to) return;
  StageReport& stage = _report.stages.back();
  if (level == Log::Level::Error && _report.errors.size() < kMostErrors) {
    _report.errors.push_back(fmt::format("stage {}: {}", stage.stage, line));
  } else if (level == Log::Level::Missing && !IsDeliberateBlank(std::string(line))) {
    _report.missing.emplace(line);
  } else if (line.starts_with(kNarration)) {
    stage.narration.emplace_back(line.substr(kNarration.size()));
    // An old step name would otherwise hide the new line in StepName.
    _player.stepName.clear();
    // This count is compared with the plan's column when the stage changes.
    ++_linesAsked;
  } else if (line.starts_with(kCard)) {
    stage.cards.push_back(std::stoi(std::string(line.substr(kCard.size()))));
  } else if (line == "EndGame") {
    ++stage.endGames;
  }
}

// Hear and AfterStep both call this. The first to notice a change records it, and the other then
// finds the stages equal and returns.
void DishRun::FollowStage() {
  if (_driver->_currentGameStage == CurrentStage()) return;
  // Must come before the push, since it reads the last entry as the stage that is over.
  CheckStageChange();
  _report.stages.push_back({.stage = _driver->_currentGameStage, .stageClass = _driver->IsInEnding() ? "Ending" : ""});
  _stageStart = Time::Frame();
  _player.stepName.clear();
}

// The opening, stage 0, is exempt from both checks. If the new stage starts at column 9 but 10
// lines were asked for, that is one error, and the count restarts at 9 so that the next stage is
// not blamed too.
void DishRun::CheckStageChange() {
  const StageReport& over = _report.stages.back();
  const int expected = FirstNarrationColumn(_plan, _driver->_currentGameStage);
  if (over.stage > 0 && over.endGames != 1) {
    _report.errors.push_back(fmt::format("stage {} called EndGame {} times", over.stage, over.endGames));
  }
  if (over.stage > 0 && _linesAsked != expected) {
    _report.errors.push_back(
        fmt::format("stage {} left the narration at column {}, not {}", over.stage, _linesAsked, expected));
  }
  _linesAsked = expected;
  // Only noted here. CheckLoops looks at them at the end of the step, which gives the old stage
  // time to remove them.
  for (const auto sound : _world.Root().GetAll<AudioSource>()) {
    if (sound->loops && sound->Owner()->tag == kEffectSoundTag) _loopsOfLastStage.push_back(sound);
  }
}

void DishRun::CheckLoops() {
  // The exchange empties the list, so each sound is judged once. A handle whose sound has been
  // destroyed tests false.
  for (const auto sound : std::exchange(_loopsOfLastStage, {})) {
    if (sound) _report.errors.push_back(fmt::format("{} loops on into stage {}", sound->Owner()->name, CurrentStage()));
  }
}

// Compares each line that has just begun with those from earlier steps. New lines wait in `fresh`,
// so the list being searched does not change during the loop.
void DishRun::FollowNarration() {
  std::erase_if(_spoken, [](const SpokenLine& line) { return !line.sound; });
  std::vector<SpokenLine> fresh;
  // Every line is an object of its own at the top of the scene. A silent step is not heard over anything.
  for (const Obj object : _world.Root().Children()) {
    if (object->tag != kNarrationSoundTag || object->name.empty()) continue;
    const auto sound = object->Get<AudioSource>();
    if (!sound || sound->GetState() != AudioSource::State::Playing || sound->GetClip()->file.empty()) continue;
    if (std::ranges::find(_spoken, sound, &SpokenLine::sound) != _spoken.end()) continue;
    for (const SpokenLine& earlier : _spoken) {
      // A 3 s clip that has played for 2 s has 1 s left and is reported; after 2.8 s the 0.2 s
      // left is within the allowed overlap.
      const Seconds left =
          earlier.sound->GetClip()->length - Seconds(static_cast<float>(earlier.steps) / kStepsPerSecond);
      // A line that was already fading had been stopped on purpose.
      if (left <= kHeardOverlap || earlier.volume < 1) continue;
      _report.stages.back().overlapped.push_back(
          fmt::format("{} > {} {:.1f} s", earlier.sound->Owner()->name, sound->Owner()->name, left.count()));
    }
    fresh.push_back({sound, 0, 1});
  }
  _spoken.insert(_spoken.end(), fresh.begin(), fresh.end());
  for (SpokenLine& line : _spoken) {
    // Adds one only while the sound plays, so a paused line keeps its remaining time.
    line.steps += line.sound->GetState() == AudioSource::State::Playing;
    line.volume = line.sound->Volume();
  }
}

void DishRun::AfterStep() {
  _report.frames = Time::Frame();
  if (_driver) {
    FollowStage();
    CheckLoops();
    FollowNarration();
    // Filled once for each stage. The name is the key by which Act finds the gesture, so it comes
    // from the component's runtime type.
    if (std::string& name = _report.stages.back().stageClass; name.empty()) {
      const auto stage = _driver->CurrentStageObject()->Get<MakeFood>();
      name = stage ? TypeName(typeid(*stage.Peek())) : "None";
    }
  }
  if (onStep) onStep();
  // Without a goal the world is being stepped outside PlayUntil, so there is no stall limit and
  // nothing would catch an Interruption.
  if (!_goal) return;

  const bool is_toddler = _options.style == Style::Toddler;
  if (Time::Frame() - _stageStart > ToSteps(is_toddler ? kLongestToddlerStage : kLongestCarefulStage)) Fail("stalled");
  // These reasons break off a gesture only. Mischief or a tap in the ending runs on until the run
  // is over or the goal is met.
  const bool leaves_gesture =
      _isInGesture && (HasStageEnded() || (is_toddler && Time::Frame() >= _nextMischief) || FindWithTag("Popup"));
  if (leaves_gesture || IsOver() || (*_goal)()) throw Interruption();
}

void DishRun::Fail(const std::string& what) {
  _hasFailed = true;
  _report.errors.push_back(fmt::format("{} in {}, stage {} ({}), step {}, seed {}", what, _plan.name, CurrentStage(),
                                       _report.stages.back().stageClass, StepName(), _options.seed));
}

// Falls back from "done" to the player's own step name, then to the last line asked for, and is
// empty if there is none.
std::string DishRun::StepName() const {
  const StageReport& stage = _report.stages.back();
  if (stage.endGames > 0) return "done";
  return !_player.stepName.empty() || stage.narration.empty() ? _player.stepName : stage.narration.back();
}

bool DishRun::IsOver() const {
  return _hasFailed || !_driver || CurrentStage() > _options.to || _report.errors.size() >= kMostErrors;
}

void DishRun::Act() {
  CarryOn(_player);
  if (_options.style == Style::Toddler && Time::Frame() >= _nextMischief) {
    MakeMischief(_player);
    // Some tasks need several seconds on end.
    _nextMischief =
        Time::Frame() + ToSteps(Seconds(_player.Random(0, 1) < 0.6F ? _player.Random(0, 3) : _player.Random(3, 14)));
  } else if (CurrentStage() == Opening) {
    _player.Wait(3s);
    // The opening may have ended during the wait, and the tap would then land in the first stage.
    if (CurrentStage() == Opening) _player.Tap(kDesignCentre);
  } else if (_driver->IsInEnding()) {
    PlayEnding();
  } else if (HasStageEnded()) {
    _player.Release();
  } else if (const auto gesture = _gestures.find(_report.stages.back().stageClass); gesture != _gestures.end()) {
    _isInGesture = true;
    gesture->second(_player, {_plan.Mode(), CurrentStage(), *_plan.Stage(CurrentStage())});
    _isInGesture = false;
  } else {
    Fail("no gesture is known");
  }
  // One step is taken even if the gesture did nothing, so time moves on and the stall limit can be
  // reached.
  _player.Step();
}

void DishRun::PlayEnding() {
  _player.Wait(2s);
  _player.Tap(FindObject("Ending_Card(Clone)")->Child(0)->WorldPosition());
  _player.Wait(5s);
  _player.Tap({1100, 100});
  _player.Wait(2s);
}

bool DishRun::PlayUntil(const Player::Condition& condition) {
  // Points at the caller's condition, so it is cleared before returning. While it is set,
  // AfterStep may throw.
  _goal = &condition;
  while (!IsOver() && !condition()) {
    try {
      Act();
    } catch (const Interruption&) {
    } catch (const std::exception& error) {
      Fail(fmt::format("the player lost its way ({})", error.what()));
    }
    // An Interruption skips the reset in Act, so the flag is cleared here as well.
    _isInGesture = false;
  }
  _goal = nullptr;
  return !_hasFailed && condition();
}

void DishRun::PlayTo(int stage) {
  // A stage that has already been reached returns at once. Otherwise a failure carries the whole
  // report as its message.
  if (!PlayUntil([&] { return CurrentStage() >= stage; })) throw std::runtime_error(_report.Json());
}

const DishReport& DishRun::PlayThrough() {
  PlayUntil([] { return false; });
  // Finished means either that the stage after `to` began, or that the driver has gone while the
  // plan's last stage was current.
  _report.finished =
      !_hasFailed && (CurrentStage() > _options.to || (!_driver && CurrentStage() == _plan.StageCount() - 1));
  // With `to` 3, the entry for stage 4 only showed that the run was over, so it is dropped.
  if (CurrentStage() > _options.to) _report.stages.pop_back();
  return _report;
}

}  // namespace dalomi
