/*
 * Turns a held pointer into strokes that lay pictures down or rub them away. Both scribblers draw
 * each new piece on a separate texture, merge it into the canvas in the same update and clear it,
 * so later pieces lie over earlier ones. The eraser works through the shared painting helpers and
 * reads its progress from a checker on its own object.
 */
#include "core/painting/demos/scribble_controllers.h"

namespace dalomi {
namespace {

// The groove is a little narrower than the stroke that fills it, so that no seam shows.
constexpr float kGrooveWidth = 0.92F;
constexpr float kFullBarWidth = 300;

void OfferSources(Obj screen, const std::function<void(TextureRef)>& choose) {
  for (const Obj source : screen->Child("sources")->Children()) {
    // The texture is read now and kept in the handler, so a later change to the button's picture
    // does not change what it chooses.
    source->Get<Button>()->onClick = [choose, texture = TextureOf(SpriteOf(source))] { choose(texture); };
  }
}

}  // namespace

void ScribbleImage2Controller::OnStart() {
  painter = Owner()->Child("painter")->Get<Painter>();
  OfferSources(Owner(), [this](TextureRef texture) { ChangeScribbleTexture(std::move(texture)); });
}

void ScribbleImage2Controller::OnUpdate() {
  if (Input::Pressed()) _mouseIsDown = true;
  if (Input::Held() && _mouseIsDown) {
    painter->Drawing(Input::Position(), painter->renderTexture2(), false);
    // The piece is merged before its texture is cleared. Without the clearing, each update would
    // lay the earlier pieces down again over the canvas.
    painter->DrawRT2OtherRT(painter->renderTexture2(), painter->renderTexture(), painter->canvasMat2);
    painter->ClearCanvas(painter->renderTexture2());
  } else if (Input::Released()) {
    _mouseIsDown = false;
    painter->EndDraw();
  }
}

void ScribbleImageController::OnStart() {
  tempPainter = Owner()->Parent()->Child("tempPainter")->Get<Painter>();
  _painterCanvas = Owner()->Get<Painter>();
  _painterCanvas->paintType = Painter::PaintType::None;
  tempPainter->paintType = Painter::PaintType::Scribble;
  // Worked out once from the temporary painter's brush: a scale of 0.5 gives a groove of 0.46. A
  // later change to that brush is not followed.
  _painterCanvas->brushScale = tempPainter->brushScale * kGrooveWidth;
  OfferSources(Owner()->Parent(), [this](TextureRef texture) { ChangeScribbleTexture(std::move(texture)); });
}

void ScribbleImageController::OnUpdate() {
  // Pictures are chosen on the painter of this object, and the temporary one takes over the choice
  // at the start of each stroke.
  if (Input::Pressed()) tempPainter->SetSourceTex(_painterCanvas->sourceTex());
  if (Input::Held()) Scribble(Input::Position());
  if (Input::Released()) {
    tempPainter->EndDraw();
    _painterCanvas->EndDraw();
  }
}

void ScribbleImageController::Scribble(Vec2 point) {
  // Erasing is on only while this painter cuts the groove. It must be off again before ClickDraw
  // stamps the piece there, or the stamp would be made in erase mode too.
  _painterCanvas->SetErase(true);
  tempPainter->Drawing(point, nullptr, false);
  _painterCanvas->Drawing(point, nullptr, false);
  _painterCanvas->SetErase(false);
  const TextureRef& canvas = _painterCanvas->renderTexture();
  _painterCanvas->ClickDraw(tempPainter->Owner()->WorldPosition(), canvas, 1, tempPainter->canvasMat, canvas);
  // Empties the temporary painter so that the next stamp carries only the next piece.
  tempPainter->ClearCanvas();
}

void EarseController::OnStart() {
  const Obj screen = Owner()->Parent();
  proBar = screen->Child("progress/proBar")->Get<Image>();
  proTex = screen->Child("proTex")->Get<Text>();
  _painter = Owner()->Get<Painter>();
  _completeChecker = Owner()->Get<PainterProgressChecker>();
  screen->Child("reset")->Get<Button>()->onClick = [this] { OnClickReset(); };
}

void EarseController::OnUpdate() {
  // Tested before the held check, which would otherwise return before the stroke is ended on
  // release.
  if (Input::Released()) EndPainting(Owner());
  if (!Input::Held()) return;
  PaintAt(Owner(), Input::Position());
  ShowProgress();
}

void EarseController::OnClickReset() {
  // Erase mode is lifted while the whole picture is shown again, then restored for further
  // rubbing. The checker is reset before ShowProgress, so the bar and the text start afresh.
  _painter->SetErase(false);
  _painter->ShowScribbleComplete();
  _completeChecker->Reset();
  _painter->SetErase(true);
  ShowProgress();
}

void EarseController::ShowProgress() {
  // Progress is a fraction: 0.5 makes the bar 150 wide and the text 50%. The text keeps three
  // significant digits, so 0.12345 reads as 12.3%.
  proBar->size.x = _completeChecker->Progress() * kFullBarWidth;
  proTex->text = fmt::format("Progress:{:.3g}%", _completeChecker->Progress() * 100);
}

void Native2DLayerScaler::Configure(const Data& properties) {
  if (const Data name = properties["canvas"]) referenceCanvas = FindObject(name.As<std::string>());
}

void Native2DLayerScaler::OnStart() {
  // Without a reference canvas the object keeps its own scale.
  if (referenceCanvas) Owner()->scale = referenceCanvas->scale * kPixelsPerUnit;
}

}  // namespace dalomi
