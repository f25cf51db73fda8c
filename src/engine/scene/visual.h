#pragma once

#include "engine/scene/component.h"

namespace dalomi {

class DrawList;

// A component that draws. Higher orders draw later; equal orders draw in the order of the object tree.
class Visual : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color.Clamped(); }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = Clamp01(alpha); }

  // Reads `colour`, `alpha` and `order`.
  void Configure(const Data& properties) override;
  virtual void Draw(DrawList& list, const Affine& to_world) = 0;
  // What it covers, in its object's own space.
  virtual Rect LocalBounds() const { return {}; }
  Rect WorldBounds() const;

  int order = 0;
  bool visible = true;

 private:
  Color _color = kWhite;
};

}  // namespace dalomi
