/*
 * Scores a painting task by counting check points that the finger has not passed yet. Configure
 * collects the points, Reset takes their number as the total and works out the reach from the
 * painter's pen, and Drawing then removes points along the finger's path. Reset therefore has to
 * run again after the pen or its scale changes.
 */
#include "core/painting/painter_progress_checker.h"

#include "core/app/util.h"

namespace dalomi {

void PainterProgressChecker::Configure(const Data& properties) {
  properties.Read("points", checkData.checkPoints);
  const Vec2 centre = properties.Get("centre", Vec2{0, 0});
  // The minimum of 1 keeps the division below from meeting zero.
  const float spacing = std::max(properties.Get("spacing", 25.0F), 1.0F);
  const Data ellipse = properties["ellipse"];
  const Data area = ellipse ? ellipse : properties["box"];
  if (!area) return;
  const Vec2 half = area.As<Vec2>() / 2.0F;
  // Cutting off the fraction keeps the grid inside the area and on its centre: a box of [200, 100]
  // at spacing 25 gives 4 and 2, so 9 columns by 5 rows.
  const glm::ivec2 last(half / spacing);
  for (int row = -last.y; row <= last.y; ++row) {
    for (int column = -last.x; column <= last.x; ++column) {
      const Vec2 offset = Vec2(column, row) * spacing;
      if (!ellipse || Length(offset / half) <= 1) checkData.checkPoints.push_back((centre + offset) / kPixelsPerUnit);
    }
  }
}

float PainterProgressChecker::Progress() const {
  // Without points, or before Reset, there is nothing to divide by.
  if (m_totalCount == 0) return 0;
  const std::size_t left = (canResetData ? m_checkPoints : checkData.checkPoints).size();
  return 1 - static_cast<float>(left) / static_cast<float>(m_totalCount);
}

void PainterProgressChecker::Reset() {
  m_totalCount = checkData.checkPoints.size();
  m_checkPoints = checkData.checkPoints;
  m_removePoints.clear();
  const TextureRef pen = painter() ? painter()->PenTexture() : nullptr;
  // Half the pen in units of 100 pixels: a 100-pixel pen at scale 1 gives 0.5, and so a reach of
  // 0.375.
  if (pen) m_lerpSize = painter()->brushScale * std::min(pen->Size().x, pen->Size().y) * 0.005F;
}

bool PainterProgressChecker::IsInReach(Vec2 a, Vec2 b) const { return Distance(a, b) < 0.75F * m_lerpSize; }

void PainterProgressChecker::Drawing(Vec2 point) {
  const Vec2 current = Owner()->ToLocal(point);
  const Vec2 previous = std::exchange(m_prevMousePosition, current).value_or(current);
  const float length = m_lerpSize > 0 ? Distance(previous, current) : 0;
  std::size_t swept = 0;
  // Samples lie one `m_lerpSize` apart and each reaches 0.75 of that, so neighbours overlap and
  // leave no gap on the path. A size of 0 would never advance, hence the zero length above.
  for (float along = 0; along < length; along += m_lerpSize) {
    const Vec2 sample = Lerp(previous, current, along / length);
    swept += std::erase_if(PointsLeft(), [&](Vec2 check) { return IsInReach(check, sample); });
  }
  if (swept == 0) return;
  for (const char* sound : {"eff_9_cream", "eff_23_cream", "eff_24_cream"}) PlayEffect(sound);
}

void PainterProgressChecker::ClickDraw(Vec2 point, bool isReverse) {
  const auto is_near = [this, local = Owner()->ToLocal(point)](Vec2 check) { return IsInReach(check, local); };
  std::vector<Vec2>& from = isReverse ? m_removePoints : PointsLeft();
  // Copy first, since the erase below drops the same points from their old list.
  std::ranges::copy_if(from, std::back_inserter(isReverse ? PointsLeft() : m_removePoints), is_near);
  std::erase_if(from, is_near);
}

void PaintAt(Obj erase_panel, Vec2 world_point) {
  erase_panel->Get<Painter>()->Drawing(world_point);
  erase_panel->Get<PainterProgressChecker>()->Drawing(world_point);
}

void EndPainting(Obj erase_panel) {
  erase_panel->Get<Painter>()->EndDraw();
  erase_panel->Get<PainterProgressChecker>()->EndDraw();
}

float PaintProgress(Obj erase_panel) { return erase_panel->Get<PainterProgressChecker>()->Progress(); }

}  // namespace dalomi
