#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace dalomi {

// A message with up to two buttons. Make it from Util::alertPrefab under the screen's front panel, call setAlert, and
// set alertEvent. It destroys itself when it is answered.
class MyAlert : public Behaviour {
 public:
  static constexpr int kLeft = 0;
  static constexpr int kRight = 1;

  // An empty text hides its button.
  void setAlert(const std::string& msgStr, const std::string& leftStr, const std::string& rightStr);
  void setAlert(float scale, Vec2 bgPos, const std::string& msgStr, const std::string& leftStr,
                const std::string& rightStr);
  void onClickRightBtn() { Answer(kRight); }

  std::function<void(int)> alertEvent;
  int _btnCnt = 0;

 protected:
  void OnCreate() override;

 private:
  void ShowButton(Obj button, int answer, const std::string& caption, Vec2 position);
  void Answer(int button);
};

// Stretches its object sideways to the width of the screen, for scenes whose camera does not. It belongs at x = 640.
class MyPanel : public Behaviour {
 protected:
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override;
};

// A picture with a button that keeps as wide as its text needs.
class ImagePopup : public Behaviour {
 public:
  // Reads `confirm_button` and `confirm_text`, as paths below its object.
  void Configure(const Data& properties) override;
  void DestroyPopup();

  Obj confirmButton;
  Obj confirmText;
  std::function<void()> onDestroyed;

 protected:
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override;
};

// The settings popup's way out.
class PopupSetting : public Component {
 public:
  void CloseBtnCall();
};

// Dims the screen behind its object's other children, and hears taps there.
class DarkBG : public Component {
 public:
  std::function<void()> onClicked;

 protected:
  void OnCreate() override;
};

}  // namespace dalomi
