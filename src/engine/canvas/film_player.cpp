/*
 * Plays a film by letting a tween move a frame number along in game time, while Draw decodes the
 * picture for it. Configure has to come first, as it makes both the decoder and the texture.
 */
#include "engine/canvas/film_player.h"

#include "engine/base/content.h"
#include "engine/services/film_decoder.h"

namespace dalomi {

void FilmPlayer::Configure(const Data& properties) {
  // Set before the base reads its properties, so that a given size wins.
  size = kDesignSize;
  Graphic::Configure(properties);
  _film = std::make_shared<FilmDecoder>(Content::Folder() / "films" / (properties["film"].As<std::string>() + ".ogv"));
  _picture = NewRenderTexture(1, 1);
}

void FilmPlayer::Play() {
  if (_playing.IsAlive()) return _playing.Resume();
  const Handle<FilmPlayer> self = this;
  const Seconds length(_film->Seconds());
  const auto show = [self](float time) { self->_frame = self->_film->FrameAt(time); };
  _playing = Tween::Value(Owner(), 0, length.count(), length, show).Ease(Linear).OnComplete([self] {
    if (self->onEnd) self->onEnd();
  });
}

void FilmPlayer::Draw(DrawList& list, const Affine& to_world) {
  // The shown frame starts at -1, so even frame 0 is decoded once.
  if (std::exchange(_shownFrame, _frame) != _frame) _picture->Replace(_film->Decode(_frame));
  list.AddTexture(_picture, LocalBounds(), to_world, StyleIn(list));
}

}  // namespace dalomi
