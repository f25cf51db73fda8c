#include "engine/engine_components.h"

#include "engine/canvas/film_player.h"
#include "engine/engine.h"
#include "engine/skeleton/turns_with_bone.h"

namespace dalomi {

void RegisterEngineComponents() {
  RegisterComponent<AudioSource>("AudioSource");
  RegisterComponent<Button>("Button");
  RegisterComponent<Camera>("Camera");
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<Collider>("Collider");
  RegisterComponent<FilmPlayer>("FilmPlayer");
  RegisterComponent<Image>("Image");
  RegisterComponent<QuadRenderer>("QuadRenderer");
  RegisterComponent<RawImage>("RawImage");
  RegisterComponent<Rigidbody>("Rigidbody");
  RegisterComponent<ScrollView>("ScrollView");
  RegisterComponent<Skeleton>("Skeleton");
  RegisterComponent<Slider>("Slider");
  RegisterComponent<SpriteMask>("SpriteMask");
  RegisterComponent<SpriteRenderer>("SpriteRenderer");
  RegisterComponent<Text>("Text");
  RegisterComponent<Toggle>("Toggle");
  RegisterComponent<ToggleGroup>("ToggleGroup");
  RegisterComponent<Trail>("Trail");
  RegisterComponent<TurnsWithBone>("TurnsWithBone");
}

}  // namespace dalomi
