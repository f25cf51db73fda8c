/*
 * Implements the app-wide Util object and the free functions for sound effects. The first
 * getInstance call creates the object, loads app details and the sound choice from the world, and
 * marks it to survive scene changes, so the world's identifier and settings must be in place by
 * then. Scenes then install their sound managers through EffectNarrSetting and CreateBgm, and the
 * effect functions go through whichever manager is current.
 */
#include "core/app/util.h"

#include "core/app/menu_state.h"
#include "engine/services/settings_store.h"

namespace dalomi {
namespace {

constexpr int kArrowOrder = 100;

// Looks the manager up on each call, because EffectNarrSetting replaces it.
void Play(const std::string& name, bool may_overlap, bool loops, float volume) {
  if (const auto sound = Util::getInstance()._effectNarrationManager)
    sound->PlayEffectSound(name, may_overlap, loops, volume);
}

}  // namespace

Util& Util::getInstance() {
  if (!_instance) {
    _instance = NewObject("Util")->Add<Util>();
    _instance->Init();
    KeepAcrossScenes(_instance->Owner());
  }
  return *_instance;
}

void Util::Init() {
  LoadAppInfoJsonData(appInfo);
  // Sound is on by default; a stored value other than 1 turns it off.
  isSoundEnabled = World::Get().settings->GetInt(PlayerPrefsName::SOUND, 1) == 1;
}

const char* Util::NameOf(AtlasName atlas) {
  // The order must match AtlasName, and the spelling must match the keys of _atlasDict, which
  // GetAtlas searches by these names. SIZE is a count and has no name here.
  constexpr const char* kNames[] = {"BackGroundAtlas",   "BoilAtras",   "CardAtlas",        "CommonAtlas",
                                    "CutAtlas",          "DecoAtlas",   "EatAtlas",         "FreezeAtlas",
                                    "MakeRice",          "MixAtlas",    "OpEdAtlas",        "OvenAtlas",
                                    "PourAndChurnAtlas", "PowderAtlas", "PrepareFoodAtlas", "WashAtlas"};
  return kNames[static_cast<int>(atlas)];
}

const Atlas& Util::GetAtlas(AtlasName atlas) const {
  const auto found = _atlasDict.find(NameOf(atlas));
  if (found == _atlasDict.end()) throw std::runtime_error(fmt::format("the scene has no {}", NameOf(atlas)));
  return *found->second;
}

void Util::EffectNarrSetting(const std::string& foodkind) {
  // The language is read at this moment: Cake in English gives EffectNarrationManager_Cake_en, in
  // Korean the same without the ending.
  const std::string path = "Prefab/SoundEffect/EffectNarrationManager_" + foodkind + (IsKorean() ? "" : "_en");
  Log::Debug("{}", path);
  _effectNarrationManager = Instantiate(path)->Get<EffectNarrationManager>();
}

void Util::CreateBgm(int gameNum) {
  // The number comes from the dish in play, not from the argument, which only tells menu music
  // apart. It is FoodKind plus one, so Cake gives 13, unlike its GameMode of 1.
  _gameNum = static_cast<int>(MenuState::_foodKind) + 1;
  _bgmManager = Instantiate("Prefab/etc/BgmManager")->Get<BGMManager>();
  if (gameNum == BGMManager::kMenuMusic) return _bgmManager->Setting(gameNum);
  Log::Debug("_gameNum == {}", _gameNum);
  _bgmManager->Setting(_gameNum);
  _bgmManager->PlayBgm(false, BGMManager::kNextSlot);
}

Vec2 Util::GetScreenScale() {
  const Vec2 screen = World::Get().screen.Viewport().Size();
  // On a 4:3 screen a 16:9 layout gets 9 * (4 / 3) / 16 = 0.75, so it is squeezed to three
  // quarters of its width.
  return {kDesignSize.y * screen.x / screen.y / kDesignSize.x, 1};
}

Vec2 Util::getTouchPos(Obj parent) {
  const Vec2 local = parent->ToLocal(Input::Position());
  return {local.x, std::max(local.y, 0.0F)};
}

Obj Util::getArrowObj(int num) const {
  const std::string name = fmt::format("arrow_{}", num);
  const Obj arrow = NewSprite(name, GetAtlas(AtlasName::CommonAtlas).GetSprite(name), nullptr, {0, 0}, kArrowOrder);
  arrow->SetScale(1);
  arrow->SetActive(false);
  return arrow;
}

Obj Util::CloneObj(const std::string& template_path, Obj parentTransform, Vec2 localpos, Vec2 localScale) {
  const Obj copy = Instantiate(template_path, parentTransform);
  copy->position = localpos;
  copy->scale = localScale == Vec2{0, 0} ? Vec2(kPixelsPerUnit) : localScale;
  return copy;
}

std::string Util::get_img_name(std::string_view url) {
  const auto extension = url.find(".png");
  // Searches back from the first ".png" to the slash before it. From "shop/cake.png?v=2" the
  // result is "cake.png?v=2", as everything after the slash is kept; without ".png" or a slash
  // before it the result is empty.
  const auto slash = extension == std::string_view::npos ? extension : url.rfind('/', extension);
  return slash == std::string_view::npos ? "" : std::string(url.substr(slash + 1));
}

void Util::makeGameObj() { StartRoutine(FinishMakingGame()); }

Routine Util::FinishMakingGame() {
  co_await NextFrame();
  // Read after the wait, so a callback set during that frame is the one called. Calling a copy
  // lets the callback install another.
  if (const auto call = _finishMakeGame) call();
}

void Util::removeBackKeyType() {
  // Calling pop_back on an empty vector is undefined, hence the check. The initial NONE entry can
  // be removed too.
  if (!_backKeyTypeList.empty()) _backKeyTypeList.pop_back();
}

void Util::show_banner_ads(bool is_visible) const {
  if (onShowBannerAds) onShowBannerAds(is_visible);
}

void PlayEffect(const std::string& name) { Play(name, false, false, 1); }
void PlayEffectAgain(const std::string& name, float volume) { Play(name, true, false, volume); }
void LoopEffect(const std::string& name) { Play(name, false, true, 1); }

void StopEffect(std::string_view name) {
  if (const auto sound = Util::getInstance()._effectNarrationManager) sound->StopEffectSound(name);
}

}  // namespace dalomi
