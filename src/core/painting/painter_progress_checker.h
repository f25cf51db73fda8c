#pragma once

#include "core/painting/painter.h"

namespace dalomi {

// Points in the painter's own space: 100 canvas pixels to a unit, about the canvas's centre.
struct PainterCheckData {
  std::vector<Vec2> checkPoints;
};

// Measures how much of a painting task is done, beside a Painter on the same object. The finger sweeps away the check
// points that it passes within three eighths of the pen's width of; the progress is the share that is gone.
class PainterProgressChecker : public Behaviour {
 public:
  // Reads `points`, or lays them `spacing` canvas pixels apart over an `ellipse` or `box` of [width, height] pixels
  // about `centre`.
  void Configure(const Data& properties) override;

  float Progress() const;
  Handle<Painter> painter() const { return Owner()->Get<Painter>(); }
  // `point` is a world point.
  void Drawing(Vec2 point);
  void EndDraw() { m_prevMousePosition.reset(); }
  void Reset();
  // Takes away the points around one place or, in reverse, brings back those taken that way.
  void ClickDraw(Vec2 point, bool isReverse);

  PainterCheckData checkData;
  // When false, swept points leave the check data itself.
  bool canResetData = true;

 protected:
  void OnStart() override { Reset(); }

 private:
  std::vector<Vec2>& PointsLeft() { return canResetData ? m_checkPoints : checkData.checkPoints; }
  bool IsInReach(Vec2 a, Vec2 b) const;

  std::optional<Vec2> m_prevMousePosition;
  // Half the pen stamp's smaller side.
  float m_lerpSize = 0;
  std::size_t m_totalCount = 0;
  std::vector<Vec2> m_checkPoints;
  std::vector<Vec2> m_removePoints;
};

// The painter and the checker of one object, driven together by a stage.
void PaintAt(Obj erase_panel, Vec2 world_point);
void EndPainting(Obj erase_panel);
float PaintProgress(Obj erase_panel);

}  // namespace dalomi
