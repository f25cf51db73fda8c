#pragma once

#include "core/painting/painter.h"
#include "engine/engine.h"

namespace dalomi {

// Marks a toggle as a choice of pen. The pen's shape is the toggle's own picture.
class PenSetting : public Component {
 public:
  // Reads `colourful` and `own_colours`.
  void Configure(const Data& properties) override;

  TextureRef texture;
  bool isColorful = false;
  // The pen is stamped in its own colours rather than in the chosen one.
  bool isRawImg = false;

 protected:
  void OnCreate() override { texture = TextureOf(SpriteOf(Owner())); }
};

// A drawing pad to try the painter on, with pens, colours, an eraser, and sliders for size, opacity and spacing.
class PaintCanvas2Controller : public Behaviour {
 public:
  void OnClickClearCanvas() { painterCanvas->ClearCanvas(); }

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;

 private:
  Handle<ToggleGroup> leftBar;
  Handle<ToggleGroup> rightBar;
  Handle<Slider> penScaleBar;
  Handle<Slider> penAlphaBar;
  Handle<Slider> penLerp;
  Handle<Toggle> isEarseBar;
  Handle<Toggle> isColorfulBar;
  Handle<Painter> painterCanvas;
  bool _isMouseDown = false;
};

// The same pad for a painter on a sprite quad rather than on the canvas. Painter serves for both.
class GameViewController : public PaintCanvas2Controller {};

// Paints on a picture, and only within its shape. A stroke is drawn aside and joins the picture when the finger
// lifts, so it is evenly see-through even where it crosses itself.
class PainterCanva2Controller2 : public Behaviour {
 public:
  // Reads `pen_alpha` and `pen_colour`.
  void Configure(const Data& properties) override;

  float penAlpha = 1;
  Color penColor = kWhite;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void CommitStroke();

  Handle<RawImage> rawImg;
  Handle<Painter> painterCanvas;
  MaterialRef drawOtherRtMat = std::make_shared<Material>();
  TextureRef _rt;
  bool _mouseIsDown = false;
};

}  // namespace dalomi
