/*
 * Builds the popup from its prefab, fits the frame and buttons around the picture, and scales it
 * open. All buttons are off during the tween; its end calls onOpened and then arms the chosen
 * trigger and the close button.
 */
#include "shell/widgets/promotion_popup.h"

#include <glm/common.hpp>

#include "core/widgets/buttons.h"

namespace dalomi {
namespace {

constexpr Vec2 kSmallestInside{420, 160};
constexpr float kMargin = 34;
constexpr float kTitleHeight = 56;
// The go button straddles the frame's lower edge and reaches this far up into it.
constexpr float kButtonReach = 74;
// However large the picture, the buttons stay on a 4:3 screen.
constexpr Vec2 kFarthestCorner{430, 312};

void LayOut(Obj layer, Vec2 picture_size, bool has_title, bool has_button) {
  // A 600 by 400 picture with title and button gets 90 above and 91 below, a frame of 668 by 581
  // and a corner at (326, 282.5).
  const Vec2 inside = glm::max(picture_size, kSmallestInside);
  const float above = kMargin + (has_title ? kTitleHeight : 0);
  const float below = has_button ? kButtonReach + kMargin / 2 : kMargin;
  const Vec2 frame = inside + Vec2{2 * kMargin, above + below};
  const Vec2 corner = glm::min(frame / 2.0F - 8.0F, kFarthestCorner);
  layer->Child("frame")->Get<Image>()->size = frame;
  // The frame stays centred, so the picture moves by half the difference between the two margins.
  layer->Child("bg")->position.y = (below - above) / 2;
  layer->Child("title")->position.y = corner.y - kTitleHeight + 10;
  layer->Child("title")->Get<Text>()->size.x = 2 * (corner.x - kMargin);
  layer->Child("gobtn")->position.y = -corner.y;
  layer->Child("close")->position = corner;
}

void Arm(Obj object, std::function<void()> on_click) {
  const auto button = object->Get<MyButton>();
  button->enabled = true;
  button->onClick = std::move(on_click);
}

}  // namespace

Obj PromotionPopup::Open(Obj parent) const {
  const Obj popup = Instantiate("default/Prefabs/Popup", parent);
  const Obj layer = popup->Child("Layer");
  const auto image = layer->Child("bg")->Get<RawImage>();
  image->texture = picture;
  // Without a picture the size is zero, and LayOut falls back to kSmallestInside.
  image->size = picture ? picture->Size() : Vec2{0, 0};
  layer->Child("title")->Get<Text>()->text = title;
  const auto caption = layer->Child("gobtn/confirm")->Get<Text>();
  caption->text = buttonText;
  caption->size.x = caption->PreferredWidth();
  layer->Child("gobtn")->SetActive(trigger == Trigger::Button);
  LayOut(layer, image->size, !title.empty(), trigger == Trigger::Button);

  for (const auto button : layer->GetAll<MyButton>()) button->enabled = false;
  // The callback holds a copy of the struct, because Open returns before the tween ends and the
  // caller's own may be gone by then. onOpened must be set: calling an empty std::function throws.
  Tween::Scale(layer, 1, 0.3s).Ease(OutBack).OnComplete([layer, self = *this] {
    self.onOpened();
    Arm(layer->Child(self.trigger == Trigger::Button ? "gobtn" : "bg"), self.onGo);
    Arm(layer->Child("close"), self.onClose);
  });
  return popup;
}

}  // namespace dalomi
