#pragma once

#include "engine/engine.h"

namespace dalomi {

// A picture from the promotion service in a frame, with a title and a button under it if they have a text. Its
// buttons answer only once it has finished opening.
struct PromotionPopup {
  // The package menu's popups have a button to press; the single-dish menu's picture is its own button.
  enum class Trigger { Button, Picture };

  Obj Open(Obj parent) const;

  // Null when its download failed.
  TextureRef picture;
  std::string title;
  std::string buttonText;
  Trigger trigger = Trigger::Button;
  std::function<void()> onOpened;
  std::function<void()> onGo;
  std::function<void()> onClose;
};

}  // namespace dalomi
