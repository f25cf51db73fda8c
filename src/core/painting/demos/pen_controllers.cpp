/*
 * Drives a Painter from the pointer in two ways. The drawing pad copies the state of its widgets
 * to the painter in each physics step, and draws with those settings in each update. The picture
 * painter keeps a stroke on the painter's own texture and merges it on release into a copy of the
 * picture, which is shown in the picture's place.
 */
#include "core/painting/demos/pen_controllers.h"

namespace dalomi {

void PenSetting::Configure(const Data& properties) {
  properties.Read("colourful", isColorful);
  properties.Read("own_colours", isRawImg);
}

void PaintCanvas2Controller::OnCreate() {
  const Obj screen = Owner();
  leftBar = screen->Child("leftBar")->Get<ToggleGroup>();
  rightBar = screen->Child("rightBar")->Get<ToggleGroup>();
  penScaleBar = screen->Child("penScaleBar")->Get<Slider>();
  penAlphaBar = screen->Child("penAlphaBar")->Get<Slider>();
  penLerp = screen->Child("penLerp")->Get<Slider>();
  isEarseBar = screen->Child("isEarseBar")->Get<Toggle>();
  isColorfulBar = screen->Child("isColorfulBar")->Get<Toggle>();
  painterCanvas = screen->Child("painter")->Get<Painter>();
  screen->Child("clear")->Get<Button>()->onClick = [this] { OnClickClearCanvas(); };
}

void PaintCanvas2Controller::OnPhysicsStep() {
  Painter& painter = *painterCanvas;
  const auto chosen_pen = leftBar->FirstActive();
  const auto pen = chosen_pen ? chosen_pen->Owner()->Get<PenSetting>() : nullptr;
  // With no pen chosen, the painter keeps the texture it had.
  if (pen) painter.penMat->SetTexture("_MainTex", pen->texture);
  if (!isColorfulBar->IsOn()) {
    // A pen with its own colours is drawn in white. Otherwise the colour comes from the active
    // toggle of rightBar, which must then have one. With the colourful bar on, penColor is left
    // alone.
    painter.penColor = pen && pen->isRawImg ? kWhite : rightBar->FirstActive()->Owner()->GetVisual()->GetColor();
  }
  painter.penMat->SetFloat("_Alpha", penAlphaBar->Value());
  painter.brushScale = penScaleBar->Value();
  painter.drawLerpDamp = penLerp->Value();
  painter.SetErase(isEarseBar->IsOn());
  painter.paintType = isColorfulBar->IsOn() ? Painter::PaintType::DrawColorfulLine : Painter::PaintType::DrawLine;
}

void PaintCanvas2Controller::OnUpdate() {
  Painter& painter = *painterCanvas;
  if (Input::Pressed()) {
    // Remembers that the stroke began with a press seen here; without it, a held or released
    // pointer neither draws nor ends a stroke.
    _isMouseDown = true;
    painter.ClickDraw(Input::Position(), painter.PenTexture(), painter.brushScale, painter.penMat,
                      painter.renderTexture());
  } else if (Input::Held() && _isMouseDown) {
    painter.Drawing(Input::Position(), painter.renderTexture(), false);
  } else if (Input::Released() && std::exchange(_isMouseDown, false)) {
    painter.EndDraw();
  }
}

void PainterCanva2Controller2::Configure(const Data& properties) {
  properties.Read("pen_alpha", penAlpha);
  properties.Read("pen_colour", penColor);
}

void PainterCanva2Controller2::OnStart() {
  rawImg = Owner()->Child("picture")->Get<RawImage>();
  painterCanvas = Owner()->Child("painter")->Get<Painter>();
  painterCanvas->Owner()->SetActive(true);
  _rt = NewRenderTexture(painterCanvas->m_renderTexWidth, painterCanvas->m_renderTexHeight);
  // The copy and both masks must be taken before the picture's texture is replaced below.
  // Afterwards the masks would be the painted copy and no longer the original shape.
  if (rawImg->texture) _rt->CopyFrom(*rawImg->texture);
  drawOtherRtMat->SetTexture("_MaskTex", rawImg->texture);
  painterCanvas->canvasMat->SetTexture("_MaskTex", rawImg->texture);
  rawImg->texture = _rt;
}

void PainterCanva2Controller2::OnUpdate() {
  // The colour is kept opaque because the opacity is passed separately as _Alpha.
  penColor.a = 1;
  if (Input::Pressed()) _mouseIsDown = true;
  // Comes before the bounds test, so a stroke is merged even if the finger lifts outside the
  // picture.
  if (Input::Released()) return CommitStroke();
  // The bounds are in the painter's local space, so the pointer is converted first. Leaving them
  // pauses the drawing without ending the stroke.
  const Vec2 point = painterCanvas->Owner()->ToLocal(Input::Position());
  if (!_mouseIsDown || !painterCanvas->Owner()->GetVisual()->LocalBounds().Contains(point)) return;
  painterCanvas->canvasMat->SetFloat("_Alpha", penAlpha);
  painterCanvas->penColor = penColor;
  painterCanvas->Drawing(point, painterCanvas->renderTexture(), false, true);
}

void PainterCanva2Controller2::CommitStroke() {
  _mouseIsDown = false;
  drawOtherRtMat->SetFloat("_Alpha", penAlpha);
  drawOtherRtMat->SetColor("_Color", penColor);
  // Must run before the canvas is cleared, since it reads the stroke from there. The clearing then
  // keeps this stroke from being merged again with the next.
  painterCanvas->DrawRT2OtherRT(painterCanvas->renderTexture(), _rt, drawOtherRtMat);
  painterCanvas->ClearCanvas();
  painterCanvas->EndDraw();
}

}  // namespace dalomi
