/*
 * Steps an image through its sprites, 0.045 s apart, and resizes it to each one.
 */
#include "core/effects/click_particle.h"

#include "engine/canvas/image.h"

namespace dalomi {

Routine ClickParticle::Flip() {
  const auto image = Owner()->Get<Image>();
  for (const Sprite& frame : sprite) {
    // Compares addresses and not sprites, so a picture that occurs twice cannot end the flip-book
    // early.
    if (&frame == &sprite.back()) Destroy(Owner());
    image->sprite = frame;
    image->SetNativeSize();
    co_await 0.045s;
  }
}

}  // namespace dalomi
