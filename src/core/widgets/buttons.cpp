/*
 * Turns pointer events into scale, sound and clicks for two kinds of button. MyButton keeps a down
 * flag and a hover flag between its handlers and adds only scale and sound to the Button it
 * extends. MubraButton sends press, release, enter and exit through Change, which works out one
 * state from two flags and `interactable`, and scales, counts or clicks when that state changes.
 */
#include "core/widgets/buttons.h"

#include "core/app/menu_state.h"
#include "core/app/util.h"

namespace dalomi {
namespace {

constexpr int kHiddenCountWrap = 54;

}  // namespace

void MyButton::Configure(const Data& properties) {
  Button::Configure(properties);
  properties.Read("pressed_scale", _pressedScale);
  if (properties.Get("silent", false)) clickSound = ClickSound::NONE;
}

void MyButton::OnPointerDown(const PointerEvent& event) {
  interactable = event.pointerId == 0;
  if (!interactable) return;
  _isDown = true;
  ShowHover(true);
}

void MyButton::ShowHover(bool is_over) {
  // Hovering without a press changes nothing, and a press sets _isOver afresh, so the flag holds
  // from press to release.
  if (!_isDown) return;
  Owner()->scale = _originScale * (is_over ? _pressedScale : 1);
  _isOver = is_over;
}

void MyButton::OnPointerUp(const PointerEvent&) {
  if (_isDown && _isOver && clickSound == ClickSound::DEFAULT) PlayEffect(kButtonSound);
  Owner()->scale = _originScale;
  _isDown = false;
}

// A button that is hidden under the finger never hears of its release.
void MyButton::OnDisable() {
  if (std::exchange(_isDown, false)) Owner()->scale = _originScale;
}

void MubraButton::Configure(const Data& properties) {
  properties.Read("interactable", interactable);
  playClickSound = !properties.Get("silent", false);
  properties.Read("pressed_scale", pressedScale);
  duration = Seconds(properties.Get("seconds", duration.count()));
}

void MubraButton::OnCreate() {
  _originScale = Owner()->scale;
  ScrollRectParent = Owner()->GetInParents<ScrollView>();
}

void MubraButton::Change(bool& flag, bool value) {
  using enum SelectionState;
  // The flag must be set first, since the state is worked out from both flags: whichever of enter
  // and press comes second makes it Pressed.
  flag = value;
  const bool is_pressed = _isPressed && _onHover;
  if (is_pressed && playClickSound) PlayEffect(kButtonSound);
  const SelectionState before = std::exchange(_curState, !interactable ? Disabled : is_pressed ? Pressed : Normal);
  if (_curState == before || _curState == Disabled) return;
  Tween::Scale(Owner(), _originScale * (is_pressed ? pressedScale : 1), duration);
  if (is_pressed) {
    Log::Debug("PackageSceneManager.HIDDENCNT == {}", ++MenuState::HIDDENCNT);
    // Counting from 0, the 54th press sets the count back to 0.
    if (MenuState::HIDDENCNT == kHiddenCountWrap) MenuState::HIDDENCNT = 0;
  } else if (const auto call = onClick; call && before == Pressed && _onHover) {
    // A release over the button clicks, while sliding off it does not, as _onHover is then false.
    // The copied function outlives a handler that replaces onClick.
    call();
  }
}

void MubraButton::PassOn(void (ScrollView::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (ScrollRectParent) (*ScrollRectParent.*hook)(event);
}

}  // namespace dalomi
