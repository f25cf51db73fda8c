#pragma once

#include "core/app/util.h"
#include "core/dish/dish_data.h"
#include "core/dish/dish_plan.h"
#include "core/effects/sparkles.h"

namespace dalomi {

class MakeFood;
struct StageBuild;

// The dish driver; every dish scene has one. It runs the opening, builds each stage as the last one fades, serves the
// stages with narration, cards and sparkles, pauses the game, and runs the ending. Stages never call each other.
//
// From a stage's EndGame: the next stage is built at 4 s, the old one is inactive at 5 s, and touches arrive at 7 s.
class GameManager : public Behaviour, public DishData {
 public:
  using GameMode = dalomi::GameMode;
  using GameType = dalomi::GameType;
  using SubGameType = dalomi::SubGameType;
  using GameStage = dalomi::GameStage;
  using SubCharacter = dalomi::SubCharacter;
  enum class PopupState { Open, Close };

  static constexpr Seconds SCENE_FADETIME = 1s;
  static constexpr Seconds CARD_WAIT_TIME = 2s;
  static constexpr Seconds NARRATION_SOUND_WAIT_TIME = 1s;

  // Reads `loading_sprites`.
  void Configure(const Data& properties) override;

  // The current stage is finished. `changeBgm` moves the music on when it fades.
  void EndGame(bool changeBgm);
  virtual void EndStage(bool changeBgm, int gameCnt);
  // Takes the dish's next line now, and speaks it after `waitTime`.
  void NarrPlay(Seconds waitTime);
  // The stage starts this on itself.
  Routine ShowCard(int idx);
  // `isSnd` true makes it silent.
  void ShowRightParticle(Vec2 position, bool isSnd, bool small, int num, bool color);
  void ClickParticle(Vec2 pos);
  void set_loading(bool is_loding);

  // Pauses and asks whether to leave, or resumes.
  void ClickHomeButton();
  void ShowPopup(PopupState state);
  void LeaveForMenu();

  const DishPlan& Plan() const { return PlanOf(_currentGameMode); }
  Obj CurrentStageObject() const { return _gameGameObjectArray.at(_currentGameStage); }
  bool IsInEnding() const { return _currentGameStage + 1 == _maxGameStage; }
  // The stage before is still fading out, over the current one.
  bool IsChangingStage() const { return _isCallNextStage; }

  Obj game_panel;
  Obj canvas;
  GameMode _currentGameMode = GameMode::Cake;
  GameStage _currentGameStage = Opening;
  GameType _currentGameType = GameType::None;
  SubGameType _currentSubGameType = SubGameType::None;
  SubCharacter subCharacter = SubCharacter::Dalomi;
  bool _secondPlayGame = false;
  int _maxGameStage = 0;
  std::vector<Obj> _gameGameObjectArray;
  Obj _subPanel;
  Handle<Skeleton> _mainCharacter;
  Obj _subCharacter;
  Handle<SceneParticle> _blingBling;
  // The first 3 s of a stage, in which it gets no touches.
  bool _skipped = false;
  // The stages' touch lock; true is locked.
  bool _clearStage = false;
  // While true, the driver takes no taps of its own.
  bool _isEndGame = false;
  // For the current stage to count with.
  int _successCnt = 0;
  // The column of the next narration line.
  int _narrCnt = 0;

 protected:
  void OnStart() override { StartgameSetting(); }
  void OnUpdate() override;
  // A dish sets its mode and stage count, then calls this.
  virtual void StartgameSetting();
  // A dish sets the current stage's kind, variant and second-play flag, then calls SetStepSetting.
  virtual void InitGameSetting() {}
  virtual void NextStage();
  void SetStepSetting(GameType type);

  int _gameSize = 0;

 private:
  // The children of a stage object.
  enum StageChild { kBackground, kOptionButton, kSelectStageButton, kPanel };

  void FindSceneObjects();
  void SettleCharacter(const StageBuild& build);
  void PlaceEatingCharacter();
  void ClearCanvas();
  void SetChildFade(Obj gameParent);
  void FadeSprites(const std::vector<Handle<SpriteRenderer>>& sprites);
  void InactiveGame_GameObject();
  void load();
  PageHold PagesOfStage(int stage) const;
  StagePlan CurrentStagePlan() const { return {_currentGameType, _currentSubGameType, _secondPlayGame}; }
  // The dish's sprite "<dish number>_<suffix>".
  Sprite DishSprite(Util::AtlasName atlas, std::string_view suffix) const;
  std::string NarrationLine(int column) const;

  Routine StartOpenning(bool isOpened);
  void ShowOpening();
  void EndOpenning();
  void MakeCard(int cardnum);
  void MakeEndingCards();
  void StartEnding();
  void TapEnding(Vec2 touch);
  void RepeatGame();
  void EndGame_LITE();
  // Covers the screen in black, then calls `leave`. Only the first way out of a dish is taken.
  void Leave(int order, std::function<void()> leave);
  Obj NewCover(float alpha, int order);

  void touchBegan();
  void touchEnded();
  void Pause();
  void Resume();

  Obj CoverImage;
  Obj LodingImg;
  std::vector<Sprite> _loadSprList;
  int _loadCnt = -1;
  std::vector<Obj> _ownCanvasChildren;
  Obj _optionBtn;
  Obj _cardsParent;
  Obj _endingCardsParent;
  Obj _destroyPanel;
  bool _isCallNextStage = false;
  bool _isLoadAssetBundle = false;
  bool _repeatGame = false;
  bool _isLeaving = false;
  std::vector<std::pair<Handle<Skeleton>, float>> _pausedTimeScales;
  PageHold _dishPages;
  // Those of the next stage as soon as this one is done; what it still shows stays loaded by being drawn.
  PageHold _stagePages;
};

// The driver of one dish: CakeGameManager and its sisters differ only in the plan that they follow.
class PlannedGameManager : public GameManager {
 public:
  explicit PlannedGameManager(GameMode dish) { _currentGameMode = dish; }

 protected:
  void StartgameSetting() override;
  void InitGameSetting() override;
};

}  // namespace dalomi
