/*
 * Turns finger positions into strokes on a render texture that a material shows on the object.
 * Configure reads the settings and builds the materials, which Init needs before it creates, binds
 * and fills the canvas. Drawing then maps each point to texture coordinates and on to canvas
 * pixels, and joins it to the point before, so EndDraw has to separate two strokes. Whether a
 * stroke adds or removes paint depends on the blend factors in penMat, not on the drawing code.
 */
#include "core/painting/painter.h"

#include "engine/base/log.h"
#include "engine/canvas/image.h"

namespace dalomi {
namespace {

TextureRef RoundPen() {
  constexpr float kRadius = Painter::kRoundPenSize / 2.0F;
  TextureRef pen = NewRenderTexture(Painter::kRoundPenSize, Painter::kRoundPenSize);
  // A band whose two ends coincide is a disc; its radius of 49 leaves one pixel free all round in
  // the 100-pixel texture.
  pen->DrawBand(Vec2(kRadius), Vec2(kRadius), kRadius - 1, kWhite, Material());
  return pen;
}

void SetBlend(Material& material, BlendFactor source, BlendFactor target) {
  material.SetFloat("_BlendSrc", source);
  material.SetFloat("_BlendDst", target);
}

}  // namespace

void Painter::Configure(const Data& properties) {
  using enum PaintType;
  properties.Read("paint_type", paintType,
                  {{"scribble", Scribble},
                   {"overlay", ScribbleOverlay},
                   {"line", DrawLine},
                   {"colourful", DrawColorfulLine},
                   {"none", None}});
  Sprite source;
  Sprite pen;
  ReadSprite(properties, "source_sprite", source);
  ReadSprite(properties, "pen_sprite", pen);
  m_sourceTex = TextureOf(source);
  const Vec2 size = properties.Get("size", source ? source->Size() : CanvasSize());
  m_renderTexWidth = static_cast<int>(std::round(size.x));
  m_renderTexHeight = static_cast<int>(std::round(size.y));
  properties.Read("brush_scale", brushScale);
  properties.Read("stamp_spacing", drawLerpDamp);
  useVectorGraphic = !properties.Get("stamps", false);
  properties.Read("eraser", m_isEraser);
  properties.Read("pen_colour", penColor);
  properties.Read("colours", paintColorful);
  properties.Read("colour_rate", colorChangeRate);
  properties.Read("auto_init", isAutoInit);
  properties.Read("show_source", isShowSource);
  properties.Read("order", _order);

  penMat = std::make_shared<Material>();
  penMat->SetTexture("_MainTex", pen ? TextureOf(pen) : RoundPen());
  canvasMat = std::make_shared<Material>();
  // SetSourceTex takes the existence of this material as the sign of an overlay, so the other
  // modes leave it null.
  if (paintType == ScribbleOverlay) canvasMat2 = std::make_shared<Material>();
}

// The renderer is there from the start, so that a stage can fade and order the painting before its first frame.
void Painter::OnCreate() {
  if (!Owner()->GetVisual()) Owner()->Add<QuadRenderer>()->order = _order;
}

void Painter::OnStart() {
  if (isAutoInit) Init();
}

void Painter::Init() {
  if (m_inited) return;
  if (!penMat || !canvasMat) return Log::Error("Pen And CanvasMat is Null.");
  m_inited = true;
  if (canvasMat->HasProperty("_Color")) m_canvasColor = canvasMat->GetColor("_Color");
  if (paintType == PaintType::ScribbleOverlay && !InitOverlay()) return;

  if (!m_rt) m_rt = NewRenderTexture(m_renderTexWidth, m_renderTexHeight);
  if (paintType == PaintType::Scribble) canvasMat->SetTexture("_SourceTex", m_sourceTex);
  // A scribble's material combines the source with the canvas as its mask; the other modes show
  // the canvas itself.
  canvasMat->SetTexture(paintType == PaintType::Scribble ? "_RenderTex" : "_MainTex", m_rt);
  // InitOverlay has set the pen's blending already, and ApplyPenMode would overwrite it.
  if (paintType != PaintType::ScribbleOverlay) ApplyPenMode();

  if (const auto image = Owner()->Get<RawImage>()) {
    image->texture = m_rt;
    image->material = canvasMat;
  } else if (const auto quad = Owner()->Get<QuadRenderer>()) {
    quad->size = CanvasSize();
    quad->material = canvasMat;
  }
  isShowSource ? ShowTexture(m_sourceTex) : ResetCanvas();
}

bool Painter::InitOverlay() {
  if (!canvasMat2) {
    Log::Error("canvasMat2 is Null.");
    return false;
  }
  SetRenderTexture2(m_rt2 ? m_rt2 : NewRenderTexture(m_renderTexWidth, m_renderTexHeight));
  ClearCanvas(m_rt2);
  SetSourceTex(m_sourceTex);
  SetBlend(*canvasMat2, kBlendOne, kBlendZero);
  SetBlend(*penMat, kBlendSourceAlpha, kBlendOneMinusSourceAlpha);
  return true;
}

void Painter::SetErase(bool erase) {
  if (std::exchange(m_isEraser, erase) != erase && m_inited) ApplyPenMode();
}

void Painter::ApplyPenMode() {
  penMat->SetFloat("_Cutoff", 0);
  if (DrawsLines()) penMat->SetFloat("_FactorA", m_isEraser ? 0 : 1);
  // Multiplies the target by one minus the pen's alpha: alpha 1 empties a pixel, 0.25 leaves three
  // quarters of it.
  if (m_isEraser) return SetBlend(*penMat, kBlendZero, kBlendOneMinusSourceAlpha);
  // Lines mix by alpha, so a new colour covers an old one, while scribbles add to what is there
  // and build up.
  SetBlend(*penMat, kBlendSourceAlpha,
           DrawsLines()                   ? kBlendOneMinusSourceAlpha
           : paintType == PaintType::None ? kBlendSourceAlpha
                                          : kBlendOne);
}

void Painter::SetSourceTex(TextureRef texture) {
  m_sourceTex = std::move(texture);
  if (const MaterialRef& material = canvasMat2 ? canvasMat2 : canvasMat)
    material->SetTexture("_SourceTex", m_sourceTex);
}

void Painter::SetRenderTexture2(TextureRef texture) {
  m_rt2 = std::move(texture);
  if (canvasMat2) canvasMat2->SetTexture("_RenderTex", m_rt2);
}

// The image is measured in pixels from its pivot, the quad in units of 100 pixels from its centre:
// on a 256-pixel canvas, x = 0.64 gives 64 / 256 + 0.5 = 0.75. Nothing is clamped, so a point off
// the canvas gives a value outside 0 to 1.
Vec2 Painter::SpriteHitPoint2UV(Vec2 point, bool posIsInRectangle) const {
  const Vec2 local = posIsInRectangle ? point : Owner()->ToLocal(point);
  if (const auto image = Owner()->Get<RawImage>()) return local / CanvasSize() + image->pivot;
  return local * kPixelsPerUnit / CanvasSize() + 0.5F;
}

// With surfaces listed, the first whose bounds hold the point wins, and `point` is then read as a
// world point whatever `is_local` says.
std::optional<Vec2> Painter::PaintedPoint(Vec2 point, bool is_local) {
  if (m_colliders.empty()) return SpriteHitPoint2UV(point, is_local);
  for (const Obj surface : m_colliders) {
    if (!surface) continue;
    const Rect area = surface->GetVisual()->LocalBounds();
    if (const Vec2 local = surface->ToLocal(point); area.Contains(local)) return (local - area.min) / area.Size();
  }
  // Leaving the surfaces ends the stroke; otherwise the next point on one would be joined to the
  // last across the gap.
  EndDraw();
  return std::nullopt;
}

void Painter::Drawing(Vec2 point, TextureRef rt, bool drawOutside, bool posIsInRectangle) {
  if (!rt) rt = m_rt;
  const auto uv = m_inited && rt ? PaintedPoint(point, posIsInRectangle) : std::nullopt;
  if (!uv) return;
  // Pixel rows count downwards while v grows upwards, so (0.75, 0.75) on a 256-pixel canvas
  // becomes (192, 64).
  const Vec2 current = Vec2{uv->x, 1 - uv->y} * CanvasSize();
  // The first point of a stroke is its own predecessor, so it only records where the stroke starts
  // and draws nothing.
  const Vec2 previous = std::exchange(m_prevMousePosition, current).value_or(current);
  // This comes before the test for movement, so the colour goes on changing under a resting
  // finger.
  if (paintType == PaintType::DrawColorfulLine) CyclePenColor();
  if (DrawsLines()) penMat->SetColor("_Color", penColor);
  if (previous == current) return;
  m_uv.max = CanvasSize();
  useVectorGraphic ? VectorGraphicDraw(*rt, previous, current, drawOutside)
                   : LerpDraw(*rt, previous, current, drawOutside);
}

// Each step covers a share of the distance left to the target colour, and the target changes once
// the shares add up to more than 1. At a rate of 1 that takes about a second; at 60 steps a second
// the pen gets a little under two thirds of the way. The modulo wraps the list, so an empty one
// has to be turned away first.
void Painter::CyclePenColor() {
  if (paintColorful.empty()) return;
  const float step = Time::Delta() * colorChangeRate;
  penColor = Lerp(penColor, paintColorful[m_colorfulIndex % paintColorful.size()], Clamp01(step));
  m_colorfulTime += step;
  if (m_colorfulTime <= 1) return;
  m_colorfulTime = 0;
  ++m_colorfulIndex;
}

void Painter::VectorGraphicDraw(Texture& target, Vec2 from, Vec2 to, bool drawOutside) {
  const TextureRef pen = PenTexture();
  const float radius = brushScale * (pen ? pen->Size().x / 2 : 1);
  // A line's colour is in its material already.
  if (drawOutside || Intersect({to - radius, to}, m_uv))
    target.DrawBand(from, to, radius, DrawsLines() ? kWhite : penColor, *penMat);
}

void Painter::LerpDraw(Texture& target, Vec2 from, Vec2 to, bool drawOutside) {
  const TextureRef pen = PenTexture();
  const Vec2 size = pen->Size() * brushScale;
  // A 100-pixel pen at scale 1 and a share of 0.02 gives a stamp every 2 pixels. The floor of half
  // a pixel keeps the loop below moving when the scale or the share is 0.
  const float spacing = std::max(std::min(size.x, size.y) * drawLerpDamp, 0.5F);
  const float length = Distance(from, to);
  // `to` itself gets no stamp, because the next step starts there.
  for (float along = 0; along < length; along += spacing) {
    const Rect stamp = Rect::Around(Lerp(from, to, along / length), size);
    if (drawOutside || Intersect(stamp, m_uv)) target.Draw(*pen, stamp, *penMat);
  }
}

void Painter::ClickDraw(Vec2 point, TextureRef pen, float penScale, MaterialRef drawMat, TextureRef rt,
                        bool posIsInRectangle) {
  if (!pen) pen = PenTexture();
  if (!rt) rt = m_rt;
  const auto uv = PaintedPoint(point, posIsInRectangle);
  if (!uv || !m_uv.Contains(*uv) || !pen || !rt) return;
  penMat->SetColor("_Color", penColor);
  // Placed by the target's own size, not the canvas's, so a texture of another size is hit at the
  // same relative place.
  rt->Draw(*pen, Rect::Around(Vec2{uv->x, 1 - uv->y} * rt->Size(), pen->Size() * penScale),
           drawMat ? *drawMat : *penMat);
}

void Painter::ClearCanvas(TextureRef rt) {
  if (const TextureRef& target = rt ? rt : m_rt) target->Clear(kClear);
}

void Painter::ResetCanvas(TextureRef rt) {
  if (const TextureRef& target = rt ? rt : m_rt) target->Clear(m_canvasColor.WithAlpha(m_isEraser ? 1 : 0));
}

void Painter::ShowTexture(const TextureRef& texture) {
  if (m_rt && texture) m_rt->CopyFrom(*texture);
}

void Painter::ShowScribbleComplete() {
  if (DrawsLines() || !m_rt) return;
  if (m_isEraser) return ClearCanvas();
  // A scribble's canvas is only a mask, and a full one shows the source exactly.
  paintType == PaintType::Scribble ? m_rt->Clear(kWhite) : ShowTexture(m_sourceTex);
}

void Painter::DrawRT2OtherRT(const TextureRef& rt, const TextureRef& otherRt, MaterialRef drawMat) {
  if (rt && otherRt) otherRt->Draw(*rt, {{0, 0}, otherRt->Size()}, drawMat ? *drawMat : *penMat);
}

}  // namespace dalomi
