#pragma once

#include "shell/menu/main_menu.h"

namespace dalomi {

// The main menu of a single-dish app: the dish, its host and a start button. On the first visit of a run it fetches
// the atlas package before it asks the promotion service. It has no parental gate and reports nothing.
class MainScene : public MainMenu {
 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

  std::vector<BackKeyType>& BackKeys() override { return _backKeyTypeList; }
  void popup_call(bool is_click) override;
  AlertTexts QuitAlert() const override;

 private:
  Routine getInfo();
  More_Info ChooseMoreApps();
  Routine ChoosePrompts();
  void set_bg();
  void show_popup();
  bool ShowLaunchPopup();

  void PlayActor();
  void Start();
  void goGame();

  Obj panel;
  Obj Fleni;
  Obj _dishFigure;
  std::vector<BackKeyType> _backKeyTypeList{BackKeyType::NONE};
};

}  // namespace dalomi
