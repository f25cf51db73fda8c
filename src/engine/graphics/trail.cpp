/*
 * Draws a ribbon through the recent places of its object. A small behaviour, added to the object
 * when the trail is created, records those places during the late update, newest first. Draw joins
 * neighbouring points with two triangles each; the points are already in world space, so it
 * ignores the transform it is given.
 */
#include "engine/graphics/trail.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/behaviour.h"

namespace dalomi {

class Trail::Recorder : public Behaviour {
 public:
  Recorder() = default;
  Recorder(const Recorder&) = delete;
  Handle<Trail> trail;

 protected:
  void OnLateUpdate() override {
    if (trail) trail->Record();
  }
};

void Trail::Configure(const Data& properties) {
  Visual::Configure(properties);
  properties.Read("seconds", lifetime);
  properties.Read("width", width);
  properties.Read("start_colour", startColor);
  properties.Read("end_colour", endColor);
}

void Trail::OnCreate() { Owner()->Add<Recorder>()->trail = this; }

void Trail::Record() {
  constexpr float kShortestLink = 3;
  for (Point& point : _points) point.age += Time::Delta();
  while (!_points.empty() && _points.back().age >= lifetime) _points.pop_back();
  const Vec2 here = Owner()->WorldPosition();
  if (_points.empty() || Distance(here, _points.front().at) >= kShortestLink) _points.push_front({here, 0});
}

void Trail::Draw(DrawList& list, const Affine&) {
  if (_points.size() < 2) return;
  // The direction comes from the points on both sides, or from the point itself at either end.
  // Halfway through its life, a point of a ribbon 20 wide reaches 5 to each side and keeps 0.75 of
  // its alpha. The lower limit on the length avoids dividing by zero.
  const auto edges = [this](std::size_t i) {
    const Vec2 along = _points[i == 0 ? 0 : i - 1].at - _points[std::min(i + 1, _points.size() - 1)].at;
    const float old = _points[i].age / lifetime;
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 * (1 - old) / std::max(Length(along), 1.0F));
    Color color = Lerp(startColor, endColor, old) * GetColor();
    color.a *= 1 - old * old;
    return std::array<DrawList::Vertex, 2>{{{_points[i].at + side, {}, color}, {_points[i].at - side, {}, color}}};
  };
  std::vector<DrawList::Vertex> vertices;
  for (std::size_t i = 1; i < _points.size(); ++i) {
    const auto newer = edges(i - 1);
    const auto older = edges(i);
    vertices.insert(vertices.end(), {newer[0], newer[1], older[0], newer[1], older[1], older[0]});
  }
  list.AddTriangles(vertices, order);
}

}  // namespace dalomi
