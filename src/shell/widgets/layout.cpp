/*
 * Two small adjusters for scene objects: one re-places its object against a screen edge each
 * frame, the other picks a text or picture by language as it starts.
 */
#include "shell/widgets/layout.h"

#include "core/app/util.h"
#include "engine/engine.h"

namespace dalomi {

void EdgeAnchor::Configure(const Data& properties) {
  properties.Read("side", _side, {{"left", Side::Left}, {"right", Side::Right}});
  _designX = Owner()->position.x;
}

void EdgeAnchor::OnLateUpdate() {
  const float left_edge = World::Get().screen.VisibleWorld().min.x;
  // The right edge is taken as the mirrored left one, so the view must be centred on x = 0. With
  // the left edge at -700, a design x of 60 gives -640.
  Owner()->position.x = _designX + (_side == Side::Left ? left_edge : -left_edge);
}

void ByLanguage::Configure(const Data& properties) {
  _korean = properties["ko"].As<std::string>();
  _english = properties["en"].As<std::string>();
}

void ByLanguage::OnStart() {
  const std::string& value = Util::getInstance().IsKorean() ? _korean : _english;
  if (const auto text = Owner()->Get<Text>()) {
    text->text = value;
    return;
  }
  SetSprite(Owner(), LoadSprite(value));
  Owner()->Get<Image>()->SetNativeSize();
}

}  // namespace dalomi
