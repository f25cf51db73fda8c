#pragma once

#include "baker/art/element.h"
#include "baker/art/geometry.h"
#include "baker/language/colour.h"

namespace dalomi::baker {

inline constexpr const char* kInk = "#5b3424";

// The house style as it stands at one place in a drawing: what classes, transforms, <tint> and <silhouette> round an
// element ask of it.
struct Brush {
  enum class Mode {
    Paint,
    Flat,      // Everything in `flatColour`, without shadows.
    Interior,  // White, with black outlines: a mask of what lies within them.
    Clip,      // Bare shapes, which is all that a <clipPath> may hold.
  };
  struct Tint {
    Colour colour;
    double amount = 0;
  };

  Mode mode = Mode::Paint;
  std::string flatColour;
  std::vector<Tint> tints;
  Linear linear;
  std::string clipTransform;
  // What groups hand down: fill, stroke and the settings of `solid`.
  Element inherited;
  bool solid = false;
  bool inked = false;
  bool shadow = false;

  bool Paints() const { return mode == Mode::Paint; }
  Brush In(Mode other, const std::string& colour = {}) const;
  // Turns the classes of `element` into attributes, and returns the brush for it and its children.
  Brush Enter(Element& element) const;
  // `element` with the colours and the outline weight that it is drawn with.
  Element Finish(Element element) const;
  // The width of an outline, in local units.
  double InkWidth() const;

 private:
  void ApplyClass(const std::string& name, Element& element);
  std::string Recolour(const std::string& paint) const;
};

}  // namespace dalomi::baker
