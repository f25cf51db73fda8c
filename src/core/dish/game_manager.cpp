// The driver's set-up, and what it does for the stages.

#include "core/dish/game_manager.h"

#include "core/app/menu_state.h"
#include "core/effects/click_particle.h"

namespace dalomi {

// The counts must be in place before the base call, which makes _gameSize stage objects. Cake has
// 6 stages, so it gets 8 objects, Level_0 to Level_7.
void PlannedGameManager::StartgameSetting() {
  _gameSize = _maxGameStage = Plan().StageCount();
  GameManager::StartgameSetting();
}

// Runs once for the opening and then from NextStage for each stage. The opening has no StagePlan,
// so only the character is set there. The fields come before SetStepSetting because it reads the
// variant and the second-play flag from them.
void PlannedGameManager::InitGameSetting() {
  subCharacter = Plan().character;
  const StagePlan* stage = Plan().Stage(_currentGameStage);
  if (!stage) return;
  _currentGameType = stage->type;
  _currentSubGameType = stage->variant;
  _secondPlayGame = stage->isSecondPlay;
  SetStepSetting(stage->type);
}

void GameManager::Configure(const Data& properties) { _loadSprList = LoadSprites(properties["loading_sprites"]); }

void GameManager::FindSceneObjects() {
  game_panel = FindObject("game_panel");
  canvas = FindObject("canvas");
  CoverImage = canvas->Child("CoverImage");
  LodingImg = canvas->Child("LodingImg");
  _blingBling = canvas->Child("BlingBling")->Get<SceneParticle>();
  // Taken before the driver adds bursts, so that ClearCanvas can tell the scene's own children
  // from later ones.
  _ownCanvasChildren = canvas->Children();
}

void GameManager::StartgameSetting() {
  FindSceneObjects();
  ReadDishData(Plan().name);
  InitGameSetting();

  Util& util = Util::getInstance();
  util.isPause = false;
  // No single-dish menu sets this, and the music row is taken from it.
  if (!util.appInfo.IsPackage()) MenuState::_foodKind = Plan().foodKind;

  for (int i = 0; i < _gameSize; ++i) {
    const Obj stage_object = _gameGameObjectArray.emplace_back(Instantiate("Prefab/Stage/Level", game_panel));
    stage_object->name = fmt::format("Level_{}", i);
    stage_object->SetActive(false);
  }
  util._atlasDict.clear();
  for (int i = 0; i < static_cast<int>(Util::AtlasName::SIZE); ++i) {
    const char* name = Util::NameOf(static_cast<Util::AtlasName>(i));
    util._atlasDict[name] = Atlas::Load(name);
  }
  _stagePages = PagesOfStage(Opening);
  for (const auto atlas : {Util::AtlasName::CommonAtlas, Util::AtlasName::CardAtlas}) {
    util.GetAtlas(atlas).HoldPages(Plan().name, _dishPages);
  }

  // Keeps taps out until ShowOpening clears it 2 s into the opening.
  _isEndGame = true;
  StartRoutine(StartOpenning(true));
}

// For Gimbab, GameMode 2, the suffix "op" gives "2_op" and the suffix "1" gives "2_1".
Sprite GameManager::DishSprite(Util::AtlasName atlas, std::string_view suffix) const {
  return Util::getInstance().GetAtlas(atlas).GetSprite(
      fmt::format("{}_{}", static_cast<int>(_currentGameMode), suffix));
}

std::string GameManager::NarrationLine(int column) const {
  const Util& util = Util::getInstance();
  return util._effectNarrationManager->NarrationLine(util.IsKorean(), Plan().name, column);
}

void GameManager::NarrPlay(Seconds waitTime) {
  const auto sound = Util::getInstance()._effectNarrationManager;
  StartRoutine(sound->PlayCoroutineNarrationSound(NarrationLine(_narrCnt++), "", "", waitTime));
}

// The card appears 1 s after the start and the routine ends 2 s later, so a caller that awaits it
// goes on after 3 s.
Routine GameManager::ShowCard(int idx) {
  Log::Debug("ShowCard == {}", idx);
  PlayEffect("revevuz_food");
  co_await 1s;
  _cardsParent->Child(idx)->SetActive(true);
  PlayEffect("eff_card");
  co_await CARD_WAIT_TIME;
}

void GameManager::ShowRightParticle(Vec2 position, bool isSnd, bool small, int num, bool color) {
  const Obj burst = Instantiate("Prefab/Particle/RightParticle", canvas);
  burst->SetSiblingIndex(0);
  burst->Get<RightParticle>()->ShowRightParticle(position, small, num, color);
  if (!isSnd) PlayEffectAgain("eff_0_1");
}

void GameManager::ClickParticle(Vec2 pos) {
  // Inside the class the plain name means this method, so the particle type needs its namespace.
  Instantiate("Prefab/Particle/ClickParticle", canvas)->Get<dalomi::ClickParticle>()->setPosition(pos);
  PlayEffectAgain(kButtonSound, 0.25F);
}

void GameManager::set_loading(bool is_loding) {
  // The running timer is itself the state, so asking twice for the same value changes nothing and
  // starts no second timer.
  if (is_loding == IsInvoking("load")) return;
  LodingImg->SetActive(is_loding);
  is_loding ? InvokeRepeating("load", 0s, 0.35s, [this] { load(); }) : CancelInvoke("load");
}

// _loadCnt starts at -1, so the first picture is 0; with 3 sprites it runs 0, 1, 2, 0.
void GameManager::load() {
  _loadCnt = (_loadCnt + 1) % static_cast<int>(_loadSprList.size());
  SetSprite(LodingImg->Child(0), _loadSprList[_loadCnt]);
}

}  // namespace dalomi
