// How the driver builds a stage and changes from one to the next.

#include "core/dish/game_manager.h"
#include "core/dish/stage_build.h"
#include "core/effects/my_skeleton.h"
#include "core/stage/make_food.h"

namespace dalomi {
namespace {

using enum GameMode;
using AtlasName = Util::AtlasName;

// A fading stage is lifted over the one that is being built beneath it.
constexpr int kFadingSpriteLift = 90;
constexpr int kFadingSkeletonLift = 100;
constexpr int kFadingSkeletonLiftOverEating = 80;

constexpr Vec2 kEaterMouth = FromTop(627, 312);
constexpr float kEaterHiddenDepth = 674;

bool HasOwnEatingTable(GameMode dish) { return IsAnyOf(dish, Cake, UhmukUdong, TTeokbokki, Croquette, Pizza, Ramen); }

// These are cut or prepared first, and the eater waits below the screen.
bool EaterComesLater(GameMode dish) {
  return IsAnyOf(dish, Cake, SpicyChicken, TTeokbokki, Croquette, Pizza, ApplePie, Hotdog);
}

bool IsFaded(Handle<Component> component) { return component->Owner()->tag != "NotFade"; }

// Canvas graphics are never faded out; they go when their stage object does.
template <class Kind>
void FadeInIfHidden(const std::vector<Handle<Kind>>& graphics) {
  // The first graphic decides for the whole list: if it shows at all, nothing changes. The empty
  // check must come first, as front() needs an element.
  if (graphics.empty() || graphics.front()->Alpha() > 0) return;
  for (const auto graphic : graphics) {
    if (IsFaded(graphic)) Tween::Fade(graphic->Owner(), 1, GameManager::SCENE_FADETIME);
  }
}

}  // namespace

// Builds the current stage inside its stage object. _currentSubGameType and _secondPlayGame must
// be set by now; together with the dish and the type they pick the build.
void GameManager::SetStepSetting(GameType type) {
  using Call = StageBuild::SecondPlayCall;
  const StageBuild build = StageBuild::For(_currentGameMode, {type, _currentSubGameType, _secondPlayGame});
  const Handle<MakeFood> stage = AddStage(build.stageClass, CurrentStageObject());
  _subPanel = Instantiate(build.panel, CurrentStageObject());
  if (type == GameType::Wash && _currentGameMode == BibimNoodle) Instantiate("Prefab/Wash/WashNoodle", _subPanel);

  if (_secondPlayGame && build.secondPlay == Call::BeforeSetManager) stage->SecondPlay();
  stage->SetManager(this);
  if (_secondPlayGame && build.secondPlay == Call::AfterSetManager) stage->SecondPlay();
  // SetFood gets the dish counted from 0, so Cake, GameMode 1, is passed as 0.
  stage->SetFood(static_cast<int>(_currentGameMode) - 1);
  SettleCharacter(build);
}

void GameManager::SettleCharacter(const StageBuild& build) {
  using enum StageBuild::Character;
  if (build.character == LeftToStage) return;
  if (build.character == Eater) {
    PlaceEatingCharacter();
  } else {
    _mainCharacter = _subPanel->GetInChildren<Skeleton>();
  }
  if (build.character != Found) _mainCharacter->Play(1, "1", true);
  if (build.character == IdlingWithSecond)
    _subCharacter = Instantiate("Prefab/Character/Mix_" + characterStr, _subPanel);
}

void GameManager::PlaceEatingCharacter() {
  if (HasOwnEatingTable(_currentGameMode)) {
    SetSprite(_subPanel->Child(0), Util::getInstance().GetAtlas(AtlasName::EatAtlas).GetSprite("11_a_1"));
  }
  const Obj eater = Instantiate("Prefab/Eat/" + characterStr, _subPanel);
  // For Cake the eater starts 674 below its place at the mouth; for Gimbab the offset is 0.
  eater->SetWorldPosition(kEaterMouth - Vec2{0, EaterComesLater(_currentGameMode) ? kEaterHiddenDepth : 0});
  _mainCharacter = eater->Get<Skeleton>();
}

// Gathers the atlas pages that a stage draws from, so that they can be held before it is built. It
// reads the plan of the stage asked for, not the current fields, and so can be called one stage
// ahead.
PageHold GameManager::PagesOfStage(int stage) const {
  PageHold pages;
  const StagePlan* plan = Plan().Stage(stage);
  if (!plan) {
    pages.Add(DishSprite(AtlasName::OpEdAtlas, stage == Opening ? "op" : "ed"));
    return pages;
  }
  const Util& util = Util::getInstance();
  pages.Add(util.GetAtlas(AtlasName::BackGroundAtlas).Probe(BackgroundOf(_currentGameMode, *plan)));
  const StageBuild build = StageBuild::For(_currentGameMode, *plan);
  for (const std::string& who : {std::string("fleni"), characterStr, build.guest}) {
    if (!who.empty()) pages.Add(Atlas::Load("CastAtlas")->Probe(who + "_eyes_open"));
  }
  pages.Add(util.GetAtlas(AtlasName::PourAndChurnAtlas).Probe("5_f_1"));
  util.GetAtlas(build.atlas).HoldPages(Plan().name, pages);
  if (plan->type == GameType::Boil) util.GetAtlas(AtlasName::PourAndChurnAtlas).HoldPages(Plan().name, pages);
  return pages;
}

void GameManager::EndGame(bool changeBgm) {
  Log::Debug("EndGame");
  _blingBling->Owner()->SetActive(true);
  _blingBling->playBlingBling(kDesignSize, {0, 0}, 0, false);
  // Asked for 4 s before the next stage is built, which gives the pages time to load. After the
  // dish's last stage the number + 1 is the ending, and the "ed" picture is held.
  _stagePages = PagesOfStage(_currentGameStage + 1);
  After(4s, [this, changeBgm] { EndStage(changeBgm, BGMManager::kNextSlot); });
}

void GameManager::EndStage(bool changeBgm, int gameCnt) {
  // Must come before SetChildFade, which can reach NextStage and InitGameSetting at once; cleared
  // later, it would wipe the next stage's flag.
  _secondPlayGame = false;
  CurrentStageObject()->Child(kBackground)->SetColor(kWhite);
  SetChildFade(CurrentStageObject());
  if (changeBgm) Util::getInstance()._bgmManager->PlayBgm(false, gameCnt);
  NarrPlay(NARRATION_SOUND_WAIT_TIME);
  After(2.5s, [this] { _isEndGame = false; });
}

void GameManager::SetChildFade(Obj gameParent) {
  const auto images = gameParent->GetAll<Image>();
  const auto raw_images = gameParent->GetAll<RawImage>();
  const auto skeletons = gameParent->GetAll<Skeleton>();
  const auto texts = gameParent->GetAll<Text>();
  const auto paintings = gameParent->GetAll<QuadRenderer>();

  // This can call NextStage before it returns, and InitGameSetting then sets _currentGameType for
  // the stage coming in. The skeleton lift below therefore looks at the new stage, while the fade
  // time in FadeSprites was chosen from the old one. Going into the ending, the type is left as it
  // was.
  FadeSprites(gameParent->GetAll<SpriteRenderer>());
  FadeInIfHidden(texts);
  FadeInIfHidden(images);
  FadeInIfHidden(raw_images);
  for (const auto painting : paintings) {
    painting->order += kFadingSpriteLift;
    Tween::Fade(painting->Owner(), 0, SCENE_FADETIME);
  }
  for (const auto skeleton : skeletons) {
    skeleton->order += _currentGameType == GameType::Eat ? kFadingSkeletonLiftOverEating : kFadingSkeletonLift;
    if (IsFaded(skeleton)) FadeSkeleton(skeleton->Owner(), 0, SCENE_FADETIME);
  }
}

void GameManager::FadeSprites(const std::vector<Handle<SpriteRenderer>>& sprites) {
  if (sprites.empty()) return;
  const Seconds time = _currentGameType == GameType::Eat ? Seconds(1.5s) : SCENE_FADETIME;
  // The first sprite decides the direction for all of them. Only a fade out changes the stage.
  const bool fades_in = sprites.front()->Alpha() <= 0;
  for (const auto sprite : sprites) sprite->order += kFadingSpriteLift;
  for (const auto sprite : sprites) {
    if (!IsFaded(sprite) || sprite->masking == Masking::IsMask) continue;
    const Tween fade = Tween::Fade(sprite->Owner(), fades_in ? 1 : 0, time);
    // exchange lets only the first fading sprite through, so a stage with 20 sprites calls
    // NextStage once and has one completion callback. The flag stays set until
    // InactiveGame_GameObject, so a second fade in that time cannot skip a stage.
    if (fades_in || std::exchange(_isCallNextStage, true)) continue;
    fade.OnComplete([this] { InactiveGame_GameObject(); });
    NextStage();
  }
}

void GameManager::InactiveGame_GameObject() {
  _isEndGame = false;
  _isCallNextStage = false;
  for (const Obj stage_object : _gameGameObjectArray) {
    // NextStage has already moved the number on, so the current object is the new stage and the
    // old one is switched off.
    if (stage_object != CurrentStageObject()) stage_object->SetActive(false);
  }
}

// Bursts go in at the front, so a child's place alone does not tell whether it is the scene's own.
void GameManager::ClearCanvas() {
  // The first two children are left alone, whatever they are. After them, what is neither tagged
  // "FullParicle" nor listed by FindSceneObjects goes.
  for (int i = 2; i < canvas->ChildCount(); ++i) {
    const Obj child = canvas->Child(i);
    if (child->tag != "FullParicle" && std::ranges::count(_ownCanvasChildren, child) == 0) Destroy(child);
  }
}

void GameManager::NextStage() {
  _successCnt = 0;
  _currentSubGameType = SubGameType::None;
  _skipped = true;
  if (_currentGameStage != Opening) {
    ClearCanvas();
    // Kept now because CurrentStageObject follows _currentGameStage, which moves on below.
    _destroyPanel = CurrentStageObject()->Child(kPanel);
  }
  // The old panel is still fading, for up to 1.5 s, so it goes only at 3 s, together with the
  // touch lock.
  After(3s, [this] {
    Destroy(_destroyPanel);
    _skipped = false;
  });

  _currentGameStage = static_cast<GameStage>(_currentGameStage + 1);
  // The ending has no StagePlan, so it leaves before InitGameSetting and the background look-up.
  if (IsInEnding()) return StartEnding();

  const Obj stage_object = CurrentStageObject();
  stage_object->SetActive(true);
  _optionBtn = stage_object->Child(kOptionButton);
  _optionBtn->SetActive(true);
  stage_object->Child(kSelectStageButton)->SetActive(false);
  // Must run before the background is chosen, since CurrentStagePlan reads the fields that it
  // sets.
  InitGameSetting();
  _cardsParent->SetActive(true);
  const Atlas& backgrounds = Util::getInstance().GetAtlas(AtlasName::BackGroundAtlas);
  SetSprite(stage_object->Child(kBackground),
            backgrounds.GetSprite(BackgroundOf(_currentGameMode, CurrentStagePlan())));
}

}  // namespace dalomi
