#pragma once

#include <optional>

#include "engine/graphics/material.h"
#include "engine/scene/behaviour.h"

namespace dalomi {

// Paints or erases with a finger on a render texture: cream on a cake, peel off a potato. A stage calls Drawing in
// every step that the finger is down, and EndDraw when it lifts. The canvas is centred on the object, which shows it
// through a QuadRenderer (at scale 100, like a sprite) or, if it has one, its RawImage.
class Painter : public Behaviour {
 public:
  enum class PaintType {
    // The source picture shows where the canvas is painted.
    Scribble,
    // Strokes go to a second texture, through which canvasMat2 lays the source on the canvas.
    ScribbleOverlay,
    DrawLine,
    DrawColorfulLine,
    None = 100,
  };

  // Reads `paint_type` (scribble, overlay, line, colourful or none), `source_sprite`, `size` (by default the source's),
  // `pen_sprite` (by default a round pen, kRoundPenSize across), `brush_scale`, `stamp_spacing`, `stamps`, `eraser`,
  // `pen_colour`, `colours`, `colour_rate`, `auto_init` (by default true), `show_source` and `order`.
  void Configure(const Data& properties) override;
  static constexpr int kRoundPenSize = 100;

  void Init();
  void SetErase(bool erase);
  const TextureRef& sourceTex() const { return m_sourceTex; }
  void SetSourceTex(TextureRef texture);
  const TextureRef& renderTexture() const { return m_rt; }
  const TextureRef& renderTexture2() const { return m_rt2; }
  void SetRenderTexture2(TextureRef texture);
  Vec2 CanvasSize() const { return Vec2(m_renderTexWidth, m_renderTexHeight); }
  TextureRef PenTexture() const { return penMat ? penMat->GetTexture("_MainTex") : nullptr; }

  // `point` is a world point or, with `posIsInRectangle`, one in the object's own space. A null `rt` is the canvas.
  void Drawing(Vec2 point, TextureRef rt = nullptr, bool drawOutside = true, bool posIsInRectangle = false);
  void EndDraw() { m_prevMousePosition.reset(); }
  // One stamp. Null arguments are the pen's own texture and material, and the canvas.
  void ClickDraw(Vec2 point, TextureRef pen, float penScale, MaterialRef drawMat, TextureRef rt,
                 bool posIsInRectangle = false);
  void ClearCanvas(TextureRef rt = nullptr);
  // To how the present mode starts: full for an eraser, otherwise empty.
  void ResetCanvas(TextureRef rt = nullptr);
  void ShowTexture(const TextureRef& texture);
  void ShowScribbleComplete();
  void DrawRT2OtherRT(const TextureRef& rt, const TextureRef& otherRt, MaterialRef drawMat = nullptr);
  // v grows upwards.
  Vec2 SpriteHitPoint2UV(Vec2 point, bool posIsInRectangle) const;
  static bool Intersect(const Rect& a, const Rect& b) { return !a.Overlap(b).IsEmpty(); }

  PaintType paintType = PaintType::Scribble;
  // Strokes are bands with round ends; otherwise rows of pen stamps.
  bool useVectorGraphic = true;
  int m_renderTexWidth = 256;
  int m_renderTexHeight = 256;
  Color penColor = kWhite;
  float brushScale = 1;
  // The spacing of stamps, as a share of their size.
  float drawLerpDamp = 0.02F;
  std::vector<Color> paintColorful;
  float colorChangeRate = 1;
  bool isAutoInit = true;
  bool isShowSource = false;
  MaterialRef penMat;
  MaterialRef canvasMat;
  MaterialRef canvasMat2;
  // If there are any, only what these objects show can be painted on, each as the whole canvas.
  std::vector<Obj> m_colliders;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  bool DrawsLines() const { return paintType == PaintType::DrawLine || paintType == PaintType::DrawColorfulLine; }
  bool InitOverlay();
  void ApplyPenMode();
  std::optional<Vec2> PaintedPoint(Vec2 point, bool is_local);
  void CyclePenColor();
  void VectorGraphicDraw(Texture& target, Vec2 from, Vec2 to, bool drawOutside);
  void LerpDraw(Texture& target, Vec2 from, Vec2 to, bool drawOutside);

  TextureRef m_sourceTex;
  TextureRef m_rt;
  TextureRef m_rt2;
  bool m_isEraser = false;
  bool m_inited = false;
  std::size_t m_colorfulIndex = 1;
  float m_colorfulTime = 0;
  // In canvas pixels; empty between strokes.
  std::optional<Vec2> m_prevMousePosition;
  // Where a single stamp may land, in texture coordinates, until the first stroke widens it.
  Rect m_uv{{0, 0}, {1, 1}};
  Color m_canvasColor = kWhite.WithAlpha(0);
  int _order = 0;
};

}  // namespace dalomi
