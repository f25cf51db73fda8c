#pragma once

#include "core/app/menu_state.h"
#include "shell/menu/main_menu.h"

namespace dalomi {

// The main menu of the package app: thirty dishes to choose from, a host to tickle, settings, and whatever the
// promotion service offers. Everything that leads out of the game passes the parental gate first.
// The request and its prompts are in package_prompts.cpp.
class PackageSceneManager : public MainMenu, public MenuState {
 public:
  enum class ParentGate_Callback {
    None = -1,
    Youtube = 1,
    Setting,
    MoreApp,
    GameStart,
    ShowAppPage,
    AffiliateEvent,
    Privacy
  };
  static constexpr int ZOZURADARE_REQ = 134;

  void ParentGateCall(ParentGate_Callback action);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

  std::vector<BackKeyType>& BackKeys() override { return Util::getInstance()._backKeyTypeList; }
  void backKeyReturn() override;
  void popup_call(bool is_click) override;
  AlertTexts QuitAlert() const override;

 private:
  void WireControls();
  Routine ShowTitle();
  void Uncover();

  bool IsDragging() const;
  void goGameCall(FoodKind dish);
  void goGame(FoodKind dish);
  void PlayActor();
  void HiddenAction();

  void SettingCall();
  void CloseSettings();
  void ChangeLanguageCall();
  void ChangeLanguage();

  void PopupCall();
  void MoreAppCall();
  void YoutubeCall();

  Routine getInfo();
  Routine ChoosePrompts();
  void set_bg();
  Routine show_popup();
  Routine ShowEvent(Event_Info event);
  bool ShowLaunchPopup();
  void HoldBehindTitle(Obj prompt) const;

  Obj IntroImg;
  Obj blindObj;
  Obj actorFigure;
  Obj more_obj;
  Obj youtube_obj;
  Obj parentGate;
  std::vector<Obj> foodBtnList;
  Obj _settingPopup;
  // Decoded behind the cover, so that the menu appears without a hitch.
  PageHold _pictures;

  std::vector<Event_Info> _eventInfoList;
  std::string _eventName;
  std::string _eventLink;
  Vec2 _touchBeginPos{0, 0};
  bool _hasDragged = false;
  ParentGate_Callback parentGate_state = ParentGate_Callback::None;
};

}  // namespace dalomi
