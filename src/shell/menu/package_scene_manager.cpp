/*
 * Runs the package menu from the opening title to the moment a dish's scene is loaded. OnCreate()
 * settles the language, wires the controls and starts getInfo() beside ShowTitle(); later visits
 * in a run skip the title unless the language has changed. The video, app, event and privacy
 * actions go through ParentGateCall(), which stores the wanted action, and PopupCall() carries it
 * out once the gate is passed. The top of the back key stack tells what the back key closes, so
 * entries must come off in reverse order.
 */
#include "shell/menu/package_scene_manager.h"

#include "core/dish/dish_plan.h"
#include "core/widgets/buttons.h"
#include "core/widgets/messages.h"
#include "core/widgets/panels.h"
#include "engine/services/settings_store.h"
#include "shell/menu/hidden_animation.h"
#include "shell/platform/android_manager.h"
#include "shell/platform/platform.h"
#include "shell/promotion/reports.h"
#include "shell/scenes.h"
#include "shell/widgets/parent_gate.h"

namespace dalomi {
namespace {

constexpr Seconds kCoverFade = 1.5s;
// Two fades and this stay make the title last 1.5 + 1.5 + 1.5 = 4.5 seconds.
constexpr Seconds kTitleStay = 1.5s;
// A finger that moves farther is scrolling.
constexpr float kTapSlack = 10;
constexpr int kAtlasVersion = 3;

// Checked when the host is pressed, and again 5 seconds later against the lower number: a dish
// chosen in between sets HIDDENCNT to 0, and the animation does not play.
constexpr int kPressesToStartHidden = 51;
constexpr int kPressesToPlayHidden = 50;

// The children of the title picture and of the settings popup.
enum TitleChild { kKoreanTitle, kEnglishTitle, kNoTitle };
// Positions in the prefab: both language versions need the same row order, or SettingCall() wires
// the wrong buttons.
enum SettingsChild { kLanguageRow = 3, kPrivacyRow = 5, kGdprRow = 6 };

void StoreLanguage(bool is_korean) {
  SettingsStore& store = *World::Get().settings;
  Util::getInstance().is_korean = is_korean;
  store.SetString(PlayerPrefsName::LANGUAGE, is_korean ? "Kr" : "En");
  store.SetInt(PlayerPrefsName::ISKOREAN, is_korean);
  store.Save();
}

// An empty LANGUAGE marks a first start and takes the system's language; after that ISKOREAN alone
// decides, and a missing value means English.
void SettleLanguage() {
  const SettingsStore& store = *World::Get().settings;
  if (store.GetString(PlayerPrefsName::LANGUAGE).empty()) StoreLanguage(Platform::Get().IsSystemKorean());
  Util::getInstance().is_korean = store.GetInt(PlayerPrefsName::ISKOREAN, 0);
  Bridge().set_langauge(Util::getInstance().is_korean);
}

}  // namespace

void PackageSceneManager::OnCreate() {
  Util& util = Util::getInstance();
  SettleLanguage();
  util.isPause = false;
  util.request_type = ZOZURADARE_REQ;
  util.currentGameVersion = kAtlasVersion;
  // Comes before the routines start, because they use IntroImg, blindObj and _front, which are set
  // here.
  WireControls();
  for (const char* atlas : {"MenuAtlas", "PopupAtlas"}) Atlas::Load(atlas)->HoldPages("", _pictures);

  set_log(LogType::Show, LogKind::Home, "");
  StartRoutine(getInfo(), "getInfo");
  // The flag is used up here, so a language change brings the title back for one visit.
  const bool has_new_language = std::exchange(util.isChangeLanguage, false);
  if (ThisRun()._isFirst || has_new_language) {
    StartRoutine(ShowTitle());
  } else {
    IntroImg->SetActive(false);
    Tween::Fade(blindObj, 0, kCoverFade).OnComplete([this] { Uncover(); });
  }
  set_loading(true);
}

void PackageSceneManager::WireControls() {
  const Obj menu = Owner();
  _front = menu->Child("frontPanel");
  LodingImg = menu->Child("LodingImg");
  IntroImg = menu->Child("IntroImg");
  blindObj = menu->Child("blindObj");
  actorFigure = menu->Child("corner/actor/actorFigure");
  more_obj = menu->Child("controls/more_obj");
  youtube_obj = menu->Child("controls/youtube_obj");
  parentGate = menu->Child("parentGate");
  foodBtnList = menu->Child("shelf/content")->Children();

  for (int dish = 0; dish < std::ssize(foodBtnList); ++dish) {
    // The place on the shelf becomes the FoodKind, so the buttons must stand in the order of that
    // enum.
    foodBtnList[dish]->Get<MubraButton>()->onClick = [this, dish] { goGameCall(static_cast<FoodKind>(dish)); };
  }
  actorFigure->Parent()->Get<MubraButton>()->onClick = [this] { PlayActor(); };
  const auto request = [this](Obj control, ParentGate_Callback action) {
    control->Get<MyButton>()->onClick = IfTouchEnabled([this, action] { ParentGateCall(action); });
  };
  request(menu->Child("controls/settings"), ParentGate_Callback::Setting);
  request(more_obj->Child("icon"), ParentGate_Callback::MoreApp);
  request(youtube_obj->Child("thumb"), ParentGate_Callback::Youtube);
  parentGate->Get<ParentGate>()->onSuccess = [this] { PopupCall(); };
}

Routine PackageSceneManager::ShowTitle() {
  const bool is_korean = Util::getInstance().IsKorean();
  IntroImg->Child(is_korean ? kKoreanTitle : kEnglishTitle)->SetActive(true);
  IntroImg->Child(kNoTitle)->SetActive(false);
  co_await Tween::Fade(blindObj, 0, kCoverFade);
  PlayEffect(is_korean ? "narr_trumel_loding" : "narr_trumel_loding_en");
  co_await kTitleStay;
  co_await Tween::Fade(blindObj, 1, kCoverFade);

  // Prompts that arrived during the title were held inactive until now.
  for (const Obj held : {_popupObj, _curAlertObj}) {
    if (held) held->SetActive(true);
  }
  ThisRun()._isFirst = false;
  Uncover();
}

void PackageSceneManager::Uncover() {
  Log::Debug("The menu is open");
  Util::getInstance().CreateBgm(BGMManager::kMenuMusic);
  IntroImg->SetActive(false);
  blindObj->SetActive(false);
}

void PackageSceneManager::OnLateUpdate() {
  MainMenu::OnLateUpdate();
  if (Input::Pressed()) _touchBeginPos = Util::getTouchPos(Owner());
  // A press clears the mark; once set, it stays until the next press. Pressing at 100 and moving
  // to 115 is a distance of 15, over 10, so coming back to 103 is still a drag.
  _hasDragged = !Input::Pressed() && IsDragging();
}

// Also when the finger has come back to where it began.
bool PackageSceneManager::IsDragging() const {
  return _hasDragged || Distance(Util::getTouchPos(Owner()), _touchBeginPos) > kTapSlack;
}

void PackageSceneManager::backKeyReturn() {
  switch (BackKeys().back()) {
    case BackKeyType::SETTING:
      return CloseSettings();
    case BackKeyType::PARENTGATE:
      // Only the gate closes; the stored action is not run, and the next request overwrites it.
      parentGate->SetActive(false);
      return removeBackKeyType();
    case BackKeyType::EVENT:
      // onDestroyed takes the entry off, so removing it here too would drop the one below.
      return _popupObj->Get<ImagePopup>()->DestroyPopup();
    default:
      return MainMenu::backKeyReturn();
  }
}

AlertTexts PackageSceneManager::QuitAlert() const {
  return {CurrentMessages().MSG_Finish, CurrentMessages().Yes, CurrentMessages().No};
}

// Starts the way to a dish unless touch is off or the finger is scrolling. Touch and the back key
// are turned off, so a second tap cannot start another dish.
void PackageSceneManager::goGameCall(FoodKind dish) {
  if (!_isTouchEnabled || IsDragging()) return;
  HIDDENCNT = 0;
  PlayEffect(kButtonSound);
  _isBackKeyEnabled = _isTouchEnabled = false;
  // An event whose picture is still on its way would leave its entry on the stack for the next visit.
  StopRoutine("show_popup");
  foodBtnList[static_cast<int>(dish)]->Get<MubraButton>()->interactable = false;
  Util::getInstance().setFinishMakeGameEvent([this, dish] { goGame(dish); });
  Util::getInstance().makeGameObj();
}

// The dish's name serves as sound and as scene. The cover takes as long as the sound, so a name of
// 2 seconds is heard to its end before the scene loads.
void PackageSceneManager::goGame(FoodKind dish) {
  const std::string name = PlanOf(dish).name;
  Log::Debug("foodkind == {}", name);
  _foodKind = dish;
  PlayEffect(name);
  Bridge().set_foodKind(static_cast<int>(dish));
  // The title leaves the cover opaque; without this it would hide the menu at once instead of
  // fading in.
  blindObj->SetColor(kClear);
  blindObj->SetActive(true);
  const Seconds title_length = Util::getInstance()._effectNarrationManager->EffectSoundGetLength(name);
  Tween::Fade(blindObj, 1, title_length).OnComplete([name] { World::Get().LoadScene(name); });
}

void PackageSceneManager::PlayActor() {
  // Presses during a trick are dropped until its end clears the flag.
  if (std::exchange(_isActorBusy, true)) return;
  if (HIDDENCNT >= kPressesToStartHidden) Invoke("HiddenAction", 5s, [this] { HiddenAction(); });
  const int trick = Random::Int(2, 5);
  PlayEffectAgain(fmt::format("eff_trumel_touch_{}", trick));
  PlayTrick(actorFigure->Get<Skeleton>(), trick, [this] { _isActorBusy = false; });
}

void PackageSceneManager::HiddenAction() {
  if (HIDDENCNT >= kPressesToPlayHidden) Owner()->Child("hidden")->Get<HiddenAnimation>()->Play();
}

void PackageSceneManager::SettingCall() {
  BackKeys().push_back(BackKeyType::SETTING);
  _settingPopup = Instantiate(
      Util::getInstance().IsKorean() ? "default/Prefabs/Popup_Setting_kr" : "default/Prefabs/Popup_Setting_en", _front);
  const auto button_of = [this](SettingsChild row) { return _settingPopup->Child(row)->Child(1)->Get<MyButton>(); };
  button_of(kLanguageRow)->onClick = IfTouchEnabled([this] { ChangeLanguageCall(); });
  button_of(kPrivacyRow)->onClick = [this] { ParentGateCall(ParentGate_Callback::Privacy); };
  button_of(kGdprRow)->onClick = [] { Bridge().GdprSetting(); };
  _settingPopup->Child("close")->Get<MyButton>()->onClick = [this] { CloseSettings(); };
  // Without an advertising object the bridge answers no, and the row stays hidden.
  _settingPopup->Child(kGdprRow)->SetActive(Bridge().IsGdprSettingRequired());
}

void PackageSceneManager::CloseSettings() { _settingPopup->Get<PopupSetting>()->CloseBtnCall(); }

void PackageSceneManager::ChangeLanguageCall() {
  const AlertTexts texts{CurrentMessages().MSG_Change_Language, CurrentMessages().Yes, CurrentMessages().No};
  ShowAlert(BackKeyType::CHANGE_LANGUAGE, texts, [this](AlertButton button) {
    if (button == AlertButton::Left) ChangeLanguage();
  });
}

void PackageSceneManager::ChangeLanguage() {
  Util::getInstance().isChangeLanguage = true;
  StoreLanguage(!Util::getInstance().IsKorean());
  // The back key stack lives in Util and outlives the scene, so the settings are closed before the
  // reload.
  if (_settingPopup) CloseSettings();
  World::Get().LoadScene(kPackageMainScene);
}

void PackageSceneManager::ParentGateCall(ParentGate_Callback action) {
  using enum ParentGate_Callback;
  if (action == Setting) return SettingCall();
  // With Setting gone, 1, 3, 5, 6 and 7 pass: Youtube, MoreApp, ShowAppPage, AffiliateEvent and
  // Privacy. None (-1), GameStart (4) and numbers outside 1 to 7 end in the warning.
  if (action == GameStart || action < Youtube || action > Privacy) {
    return Log::Warning("잘못된 ParentGate_Callback 값입니다.");
  }
  BackKeys().push_back(BackKeyType::PARENTGATE);
  parentGate_state = action;
  parentGate->SetActive(true);
}

void PackageSceneManager::PopupCall() {
  // The gate's entry lies on top, so it has to go before the action removes the entry of the popup
  // underneath.
  removeBackKeyType();
  switch (parentGate_state) {
    case ParentGate_Callback::Youtube:
      return YoutubeCall();
    case ParentGate_Callback::MoreApp:
      return MoreAppCall();
    case ParentGate_Callback::ShowAppPage:
      return popup_call(true);
    case ParentGate_Callback::AffiliateEvent:
      set_event_log(_eventName, LogType::Click);
      _popupObj->Get<ImagePopup>()->DestroyPopup();
      return Bridge().move_web(_eventLink);
    case ParentGate_Callback::Privacy:
      return Bridge().privacy_call();
    default:
      return;
  }
}

void PackageSceneManager::MoreAppCall() {
  // Kinds below COMPANY lead nowhere and are not logged.
  if (get_more_info_kind() < MoreApps::Kind::COMPANY) return;
  Bridge().move_app(get_more_info_action());
  set_log(LogType::Click, LogKind::More, Util::getInstance().more_info.packageName);
}

void PackageSceneManager::YoutubeCall() {
  const Youtube::Kind kind = get_youtube_info_kind();
  if (kind != Youtube::Kind::CHANNEL && kind != Youtube::Kind::VIDEO) return;
  Bridge().show_youtube(get_youtube_info_key());
  set_log(LogType::Click, LogKind::Youtube, get_youtube_info_key());
}

}  // namespace dalomi
