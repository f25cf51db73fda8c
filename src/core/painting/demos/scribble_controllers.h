#pragma once

#include "core/painting/painter_progress_checker.h"
#include "engine/engine.h"

namespace dalomi {

// Scribbles with pictures in place of ink, one over another, on an overlay painter. Each child of "sources" is a
// button that picks the picture it shows.
class ScribbleImage2Controller : public Behaviour {
 public:
  void ChangeScribbleTexture(TextureRef texture) { painter->SetSourceTex(std::move(texture)); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Handle<Painter> painter;
  bool _mouseIsDown = false;
};

// The same effect from two plain painters: each piece of a stroke is scribbled on a temporary one, and stamped from
// there into a groove erased in the painter of its own object.
class ScribbleImageController : public Behaviour {
 public:
  void ChangeScribbleTexture(TextureRef texture) { _painterCanvas->SetSourceTex(std::move(texture)); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Scribble(Vec2 point);

  Handle<Painter> tempPainter;
  Handle<Painter> _painterCanvas;
};

// Rubs a picture away from its own object, and shows how much of it is gone.
class EarseController : public Behaviour {
 public:
  void OnClickReset();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowProgress();

  Handle<Image> proBar;
  Handle<Text> proTex;
  Handle<Painter> _painter;
  Handle<PainterProgressChecker> _completeChecker;
};

// Gives an object that draws like a sprite the scale of a canvas, so that the two agree in size.
class Native2DLayerScaler : public Behaviour {
 public:
  // Reads `canvas`, the name of that canvas's object.
  void Configure(const Data& properties) override;

 protected:
  void OnStart() override;

 private:
  Obj referenceCanvas;
};

}  // namespace dalomi
