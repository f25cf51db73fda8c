/*
 * Runs a gate that opens after a long press. Each activation draws a colour and writes the
 * instruction; a press near that colour's button starts a routine that adds frame time to the
 * slider, and a release stops the routine and empties the slider. A full slider calls onSuccess
 * and hides the object.
 */
#include "shell/widgets/parent_gate.h"

#include "core/app/util.h"
#include "core/widgets/panels.h"

namespace dalomi {
namespace {

constexpr float kReach = 50;

struct NamedColour {
  const char* hex;
  const char* korean;
  const char* english;
};

// In the order of EColor.
constexpr NamedColour kColours[] = {
    {"FFD300", "노란색", "Yellow"}, {"FF2841", "빨간색", "Red"}, {"6DAF1A", "초록색", "Green"}};

std::string Instruction(const NamedColour& colour) {
  const bool is_korean = Util::getInstance().IsKorean();
  const std::string word = fmt::format("<color=#{}>{}</color>", colour.hex, is_korean ? colour.korean : colour.english);
  if (is_korean) return fmt::format("부모님 확인을 위해서\n{} 버튼을 {}초간 눌러주세요.", word, ParentGate::PRESS_TIME);
  return fmt::format("Press the {} Button for\n{} seconds to disable Kids Lock.", word, ParentGate::PRESS_TIME);
}

}  // namespace

void ParentGate::Configure(const Data&) {
  text = Owner()->Child("panel/instruction/text")->Get<Text>();
  btns = Owner()->Child("panel/btns")->Children();
  slider = Owner()->Child("panel/slider")->Get<Slider>();
}

void ParentGate::OnCreate() {
  Owner()->Get<DarkBG>()->onClicked = [this] {
    Util::getInstance().removeBackKeyType();
    Owner()->SetActive(false);
  };
  // It only shows the hold; a finger must not be able to move it.
  slider->enabled = false;
  // The slider's value is the time held in seconds, so 0.5 of 2 seconds fills a quarter of the
  // image.
  slider->onChanged = [fill = slider->Owner()->Child("fill")->Get<Image>()](float held) {
    fill->SetFill(held / PRESS_TIME);
  };
}

void ParentGate::OnEnable() {
  slider->max = PRESS_TIME;
  slider->SetValue(0);
  // One number indexes both kColours and btns, so EColor, the table and the children of panel/btns
  // must keep the same order.
  _targetColor = static_cast<EColor>(Random::Int(0, std::size(kColours)));
  text->text = Instruction(kColours[static_cast<int>(_targetColor)]);
}

void ParentGate::OnUpdate() {
  const Vec2 target = btns[static_cast<int>(_targetColor)]->WorldPosition();
  // Distance is tested as the press begins, not while it lasts.
  if (Input::Pressed() && Distance(Util::GetTouchPosition(), target) <= kReach) StartRoutine(AddSliderValue());
  if (Input::Released()) {
    StopAllRoutines();
    slider->SetValue(0);
  }
}

Routine ParentGate::AddSliderValue() {
  while (slider->Value() < PRESS_TIME) {
    slider->SetValue(slider->Value() + Time::Delta());
    co_await NextFrame();
  }
  if (onSuccess) onSuccess();
  Owner()->SetActive(false);
}

}  // namespace dalomi
