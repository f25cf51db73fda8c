#pragma once

#include <functional>

#include "engine/canvas/graphic.h"
#include "engine/tween/tween.h"

namespace dalomi {

class FilmDecoder;

// Shows a baked film on a canvas rectangle, once through. It runs on game time, and decodes only what is drawn.
class FilmPlayer : public Graphic {
 public:
  // Reads `film`, the name of a baked film.
  void Configure(const Data& properties) override;
  void Draw(DrawList& list, const Affine& to_world) override;

  // Goes on from where it was paused, or else starts from the beginning.
  void Play();
  void Pause() { _playing.Pause(); }

  // The last picture stays.
  std::function<void()> onEnd;

 private:
  std::shared_ptr<FilmDecoder> _film;
  Tween _playing;
  int _frame = 0;
  int _shownFrame = -1;
  TextureRef _picture;
};

}  // namespace dalomi
