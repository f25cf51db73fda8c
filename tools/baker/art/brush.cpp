/*
 * Turns the style classes of drawing elements into plain SVG attributes and recolours them for the
 * brush's mode. Enter is called going down the tree: it returns a changed copy for the element and
 * its children, so siblings do not affect each other. Finish then uses that copy to set the final
 * colours and outline width.
 */
#include "baker/art/brush.h"

#include <cmath>
#include <ranges>

#include "baker/language/value.h"

namespace dalomi::baker {
namespace {

constexpr double kInkWidth = 5;
constexpr double kInkThinning = 0.6;

}  // namespace

Brush Brush::In(Mode other, const std::string& colour) const {
  Brush brush = *this;
  brush.mode = other;
  brush.flatColour = colour;
  return brush;
}

Brush Brush::Enter(Element& element) const {
  Brush inner = *this;
  inner.linear = linear.Then(element.Get("transform"));
  // Kept out of `linear`, so that outlines grow with the rest.
  if (element.Has("magnify")) element.attributes["transform"] += "scale(" + element.Take("magnify") + ")";
  // Comes after the magnify step, so that the scale is part of the clip's transform too.
  if (mode == Mode::Clip) inner.clipTransform += element.Get("transform");
  // Read before the classes are applied, since "detail" and "shine" fill in a width that would
  // pass for the element's own.
  const bool ownWidth = element.Has("stroke-width");
  const std::vector<std::string> classes = SplitWords(element.Take("class"));
  // An element with classes starts afresh; one without keeps the outline settings of its group.
  if (!classes.empty()) inner.solid = inner.inked = false;
  for (const std::string& name : classes) inner.ApplyClass(name, element);
  if (ownWidth) inner.inked = false;
  // Runs after the classes, so what they fill in is handed down too, while ApplyClass still sees
  // the group's values in `inherited`.
  for (const char* key : {"fill", "fill-opacity", "stroke", "shade", "depth", "outline"}) {
    if (element.Has(key)) inner.inherited.attributes[key] = element.Get(key);
  }
  inner.inherited.source = element.source;
  element.TakeGroup({"shade", "depth", "outline", "id"});
  return inner;
}

void Brush::ApplyClass(const std::string& name, Element& element) {
  if (name == "shadow") {
    shadow = true;
    element.Default("fill", kInk);
    // A coloured shadow with its own opacity is not thinned further by .16.
    element.Default("fill-opacity", element.Has("opacity") && element.Get("fill") != kInk ? "1" : ".16");
    element.Default("stroke", "none");
    return;
  }
  element.Default("stroke-linecap", "round");
  element.Default("stroke-linejoin", "round");
  if (name == "solid" || name == "ink") {
    solid = solid || name == "solid";
    inked = true;
    element.Default("stroke", kInk);
    element.Default("fill", inherited.Get("fill", "none"));
  } else if (name == "detail") {
    element.Default("fill", "none");
    element.Default("stroke", inherited.Get("stroke", "none") == "none" ? kInk : inherited.Get("stroke"));
    element.Default("stroke-width", "4");
  } else if (name == "shine") {
    element.Default("fill", "none");
    element.Default("stroke", "#fff");
    element.Default("stroke-opacity", ".65");
    element.Default("stroke-width", "7");
  } else {
    throw ContentError(element.source, "unknown class '" + name + "'");
  }
}

Element Brush::Finish(Element element) const {
  if (mode == Mode::Clip) return element.With({{"transform", clipTransform + " scale(1)"}});
  // Groups get no width, because each child works out its own from its own scale.
  if (inked && element.name != "g") element.attributes["stroke-width"] = SvgNumber(InkWidth());
  if (!Paints()) element.TakeGroup({"opacity", "fill-opacity", "stroke-opacity", "filter"});
  for (const char* key : {"fill", "stroke", "stop-color"}) {
    if (element.Has(key)) element.attributes[key] = Recolour(element.Get(key));
  }
  return element;
}

// Outlines thin more slowly than the drawing shrinks. At scale 0.25 the local width is about 8.7,
// drawn as 2.2 instead of 1.25; at scale 2 it is 2.5, drawn as 5.
double Brush::InkWidth() const {
  const double scale = linear.Scale();
  return kInkWidth * std::pow(std::min(scale, 1.0), kInkThinning) / scale;
}

std::string Brush::Recolour(const std::string& paint) const {
  // Tested before the modes, so that an unfilled shape stays unfilled in masks and silhouettes.
  if (paint == "none") return paint;
  if (mode == Mode::Flat) return flatColour;
  if (mode == Mode::Interior) return paint == kInk ? "#000" : "#fff";
  std::optional<Colour> colour = Colour::Parse(paint);
  if (!colour) return paint;
  // The tint added last is mixed in first.
  for (const Tint& tint : tints | std::views::reverse) colour = colour->MixedWith(tint.colour, tint.amount);
  return colour->ToText();
}

}  // namespace dalomi::baker
