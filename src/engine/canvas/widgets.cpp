#include "engine/canvas/widgets.h"

#include <glm/common.hpp>

namespace dalomi {
namespace {

// Shares of the speed, or of the distance past the end, for one step.
constexpr float kCoasting = 0.96F;
constexpr float kBrakingPastEnd = 0.6F;
constexpr float kSpringBack = 0.18F;
constexpr float kGivePastEnd = 0.35F;
constexpr float kSlowestSpeed = 4;

}  // namespace

void Button::OnPointerClick(const PointerEvent&) {
  if (const auto call = onClick; call && interactable) call();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const auto group = Owner()->GetInParents<ToggleGroup>();
  if (!_isOn || !group || group->allowsNone) SetOn(!_isOn);
}

void Toggle::SetOn(bool on) {
  if (on == _isOn) return;
  if (const auto group = Owner()->GetInParents<ToggleGroup>(); group && on) {
    for (const auto other : group->Owner()->GetAll<Toggle>()) other->SetOn(false);
  }
  _isOn = on;
  ShowMark();
  if (onChanged) onChanged(on);
}

void Toggle::ShowMark() {
  if (const Obj mark = Owner()->FindChild("mark")) mark->SetActive(_isOn);
}

Handle<Toggle> ToggleGroup::FirstActive() const {
  for (const auto toggle : Owner()->GetAll<Toggle>()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void Slider::Configure(const Data& properties) {
  properties.Read("min", min);
  properties.Read("max", max);
  properties.Read("value", _value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = Owner()->GetVisual()->LocalBounds();
  SetValue(Lerp(min, max, (Owner()->ToLocal(event.position).x - track.min.x) / track.Size().x));
}

void Slider::SetValue(float value) {
  const float before = std::exchange(_value, std::clamp(value, min, max));
  if (const Obj knob = Owner()->FindChild("knob")) {
    knob->position.x = Owner()->GetVisual()->LocalBounds().At({(_value - min) / (max - min), 0}).x;
  }
  if (onChanged && _value != before) onChanged(_value);
}

Vec2 ScrollView::Within(Vec2 position) const { return glm::clamp(position, range.min, range.max); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _isDragging = true;
  // From the press, because after a slow frame a whole flick may arrive in one step.
  _grip = Content()->position - Owner()->ToLocal(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 wanted = Owner()->ToLocal(event.position) + _grip;
  const Vec2 next = Within(wanted) + (wanted - Within(wanted)) * glm::sign(range.Size()) * kGivePastEnd;
  velocity = Lerp(velocity, (next - Content()->position) * static_cast<float>(kStepsPerSecond), 0.4F);
  Content()->position = next;
}

void ScrollView::OnUpdate() {
  if (_isDragging) return;
  Vec2& position = Content()->position;
  position += velocity * glm::sign(range.Size()) / static_cast<float>(kStepsPerSecond);
  const Vec2 past_end = position - Within(position);
  velocity *= past_end == Vec2{0, 0} ? kCoasting : kBrakingPastEnd;
  if (Length(velocity) < kSlowestSpeed) velocity = {0, 0};
  position = Length(past_end) < 0.5F ? Within(position) : position - past_end * kSpringBack;
}

}  // namespace dalomi
