/*
 * Builds the effects that SVG has no tag for, such as shade, cuts and silhouettes, out of clips,
 * masks and shifted copies. Several of them expand the same children more than once under
 * different brushes: in colour for the picture, and flat or as an interior for a mask. Clips and
 * masks go through Define, so equal ones are stored once. Round cuts also rasterise a flat copy of
 * the children to measure how tall the drawing is where it is cut, for which the definitions
 * gathered so far must be at hand.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "baker/art/expander.h"
#include "baker/art/raster.h"

namespace dalomi::baker {
namespace {

// Nearly of length 1, so that multiplying by a depth gives about that distance. Since y grows
// downwards, it points up and to the left.
constexpr Point kTowardsLight{-0.55, -0.83};
constexpr double kShadeShare = 0.125;
constexpr double kDeepestShade = 22;
constexpr const char* kShadeOverPattern = "#5b342424";
// Neighbouring slices overlap by twice this, so that no hairline shows between their soft edges.
constexpr double kSliceOverlap = 0.75;
constexpr double kFaceWidth = 13;
// How wide a round cut looks for its height.
constexpr double kRoundCutShare = 0.32;
constexpr double kGrowStep = 2.5;

double NarrowSide(const Element& shape) {
  if (shape.name == "circle") return 2 * shape.Number("r");
  if (shape.name == "ellipse") return 2 * std::min(shape.Number("rx"), shape.Number("ry"));
  if (shape.name == "rect") return std::min(shape.Number("width"), shape.Number("height"));
  // Number pairs that follow an "M" count as lines, so a list of points becomes a path by putting
  // that letter in front.
  const Box box = RoughBounds(shape.name == "path" ? shape.Get("d") : "M" + shape.Get("points"));
  return std::min(box.width, box.height);
}

std::string Shift(double x, double y) { return fmt::format("translate({:.2f} {:.2f})", x, y); }

Element SliceRegion(const Element& slice) {
  if (slice.Has("d")) return {"path", {{"d", slice.Get("d") + "Z"}}};
  const auto n = slice.Numbers("rect", 4, 4);
  if (n.empty()) throw ContentError(slice.source, "<slice> needs 'rect' or 'd'");
  // The rect "10 20 30 40" becomes M10 20h30v40h-30Z.
  return {"path", {{"d", fmt::format("M{} {}h{}v{}h{}Z", n[0], n[1], n[2], n[3], -n[2])}}};
}

// The oval that a cut at `x` leaves, if it crosses the drawing within `region`.
std::optional<Box> RoundCutAt(double x, const Box& region, const std::string& svg, const Source& source) {
  constexpr int kPixelsPerUnit = 4;
  const int height = std::max(1, static_cast<int>(region.height * kPixelsPerUnit));
  // A strip 0.2 wide around `x` is squeezed into a single column of pixels, whose drawn rows give
  // the top and height of the cut. In a region 50 high there are 200 rows; if 100 are drawn from
  // row 40 on, the oval starts 10 below the region's top and is 25 high and 8 wide.
  const PixelRect crossing = Rasterise(svg, {x - 0.1, region.y, 0.2, region.height}, 1, height, source).Drawn();
  if (crossing.height == 0) return std::nullopt;
  const double span = region.height * crossing.height / height;
  return Box{x - span * kRoundCutShare / 2, region.y + region.height * crossing.y / height, span * kRoundCutShare,
             span};
}

// The region from the right edge of the oval at the left of `box` to that of the oval at its right.
std::string BetweenRoundCuts(const Box& box, const std::string& svg, const Source& source) {
  std::string path = fmt::format("M{} {}H{}", box.x, box.y, box.Right());
  // The path runs clockwise from the top left. Going down with the sweep flag at 1, this arc
  // bulges out to the right of the box.
  if (const auto end = RoundCutAt(box.Right(), box, svg, source))
    path += fmt::format("V{:.2f}a{:.2f} {:.2f} 0 0 1 0 {:.2f}", end->y, end->width / 2, end->height / 2, end->height);
  path += fmt::format("V{}H{}", box.Bottom(), box.x);
  // Going up with the sweep flag at 0, this arc bulges to the right too, here into the box. It
  // leaves out what the slice on the left adds with its own bulge, so that neighbours cut at the
  // same height fit together.
  if (const auto cut = RoundCutAt(box.x, box, svg, source)) {
    path += fmt::format("V{:.2f}a{:.2f} {:.2f} 0 0 0 0 {:.2f}", cut->Bottom(), cut->width / 2, cut->height / 2,
                        -cut->height);
  }
  return path + "Z";
}

Element Oval(const Box& box, double inset) {
  return {"ellipse",
          {{"cx", SvgNumber(box.x + box.width / 2)},
           {"cy", SvgNumber(box.y + box.height / 2)},
           {"rx", SvgNumber(std::max(1.0, box.width / 2 - inset))},
           {"ry", SvgNumber(std::max(1.0, box.height / 2 - inset))}}};
}

Colour ReadColour(const Element& element, const std::string& key) {
  if (const auto colour = Colour::Parse(element.Get(key))) return *colour;
  throw ContentError(element.source, fmt::format("<{}> needs a colour in '{}'", element.name, key));
}

}  // namespace

// Also draws any other shape that has children, without shade.
std::string Expander::Solid(Element shape, const Place& place) {
  const Brush& brush = place.brush;
  // These must come off before the copies below are made. On a group around them they act once on
  // fill, shade, children and outline together; on each layer an opacity would let the lower ones
  // show through.
  const Element group = shape.TakeGroup({"transform", "opacity", "clip-path", "mask", "filter"});
  const Element bare = shape.With({{"stroke", "none"}});
  // The outline is a layer of its own, painted last, because shade and children would otherwise
  // cover its inner half.
  Element outline = shape.With({{"fill", "none"}});
  if (brush.inherited.Has("outline")) outline.attributes["stroke"] = brush.inherited.Get("outline");

  std::string markup = brush.Finish(bare).Markup();
  if (brush.Paints()) {
    // Children get a fresh brush, so they are not filled or made solid by the shape around them.
    // Only tints, the linear part and the outline colour carry over.
    Brush inside{.tints = brush.tints, .linear = brush.linear};
    if (brush.inherited.Has("outline")) inside.inherited.attributes["outline"] = brush.inherited.Get("outline");
    const std::string content = (brush.solid ? Shaded(bare, brush) : "") + Children(place.With(inside));
    Element clip = bare;
    // Inside a clip path SVG goes by clip-rule and ignores fill-rule. Without this copy, the
    // content would show in the holes of the shape.
    if (clip.Has("fill-rule")) clip.attributes["clip-rule"] = clip.Get("fill-rule");
    if (!content.empty()) markup += ClipTo(clip.Markup(), Element{"g", {{"stroke", "none"}}}.Markup(content));
  }
  if (outline.Get("stroke") != "none") markup += brush.Finish(outline).Markup();
  return brush.Finish(group).Markup(markup);
}

std::string Expander::Shaded(const Element& shape, const Brush& brush) {
  const Element& style = brush.inherited;
  const std::string fill = style.Get("fill", "none");
  const std::optional<Colour> base = Colour::Parse(fill);
  // A fill that is no plain colour, such as a pattern, has no shade to derive, so a fixed one is
  // used.
  const std::string shade = style.Get("shade", base ? base->Shade().ToText() : kShadeOverPattern);
  if (shade == "none" || fill == "none") return {};

  const double underInk = style.Get("outline") == "none" ? 0 : brush.InkWidth() / 2;
  // A circle of radius 40 is 80 wide and gets a depth of 10; from 176 on the limit of 22 applies.
  // Half the ink is added because the outline will cover that much of the shade.
  const double depth = style.Number("depth", std::min(NarrowSide(shape) * kShadeShare, kDeepestShade)) + underInk;
  // The light is turned into the shape's own axes, so that shade falls on the same side of the
  // page when the drawing is rotated or flipped.
  const Point light = brush.linear.LocalDirection(kTowardsLight);
  // The lit copy is the shape moved towards the light; what it leaves uncovered on the far side is
  // the shade. It also sticks out on the near side, which the clip in Solid cuts off.
  const Element lit = shape.With({{"transform", Shift(light.x * depth, light.y * depth)}});
  const std::string dark = brush.Finish(shape.With({{"fill", shade}})).Markup();
  // Painting the lit part back over the shade is much quicker than a mask, but only an opaque fill hides it.
  if (base && base->a == 1 && style.Number("fill-opacity", 1) == 1)
    return dark + brush.Finish(lit.With({{"fill", fill}})).Markup();
  // White minus the moved black copy leaves just the crescent, so a gradient or translucent fill
  // is not painted twice. The opacity is set to 1 so that the shape's own cannot weaken the mask.
  return MaskWith(shape.With({{"fill", "#fff"}, {"fill-opacity", "1"}}).Markup() +
                      lit.With({{"fill", "#000"}, {"fill-opacity", "1"}}).Markup(),
                  dark);
}

std::string Expander::Slice(Element element, const Place& place) {
  if (element.Flag("round")) return RoundSlice(element, place);
  const Element region = SliceRegion(element);
  // Without an `edge` of its own, a slice with a face gets an inked edge too. The outcome is
  // written back below, where CutEdge reads it.
  const bool edged = element.Has("edge") ? element.Flag("edge") : element.Flag("face");
  if (edged || element.Flag("face")) {
    element.attributes["edge"] = edged ? "true" : "false";
    return ClipTo(region.Markup(), Children(place) + CutEdge(element, region, place));
  }
  // Dividing by the scale keeps the overlap the same on the page: at scale 2 it is 0.375 local
  // units. The four copies moved to the corners add up to a region that is wider on each side.
  const double overlap = kSliceOverlap / place.brush.linear.Scale();
  std::string widened;
  for (const double x : {-overlap, overlap}) {
    for (const double y : {-overlap, overlap}) widened += region.With({{"transform", Shift(x, y)}}).Markup();
  }
  // Any opacity below 1 has the children drawn together and clipped once. One by one, lower ones show at the rim.
  return ClipTo(widened, Element{"g", {{"opacity", ".9999"}}}.Markup(Children(place)));
}

// A piece of something long and round, seen a little from the left: it shows an oval face there and bulges on the
// right.
std::string Expander::RoundSlice(const Element& slice, const Place& place) {
  const auto n = slice.Numbers("rect", 4, 4);
  if (n.empty()) throw ContentError(slice.source, "a round <slice> needs 'rect'");
  const Box box{n[0], n[1], n[2], n[3]};
  const std::string flat = Children(place.With(place.brush.In(Brush::Mode::Flat, "#fff")));
  // The definitions are read after the children are expanded, because the flat copy refers to them
  // by id. It serves for measuring and is not itself part of the result.
  const std::string svg = Element{"defs"}.Markup(_definitions) + flat;
  if (!slice.Has("face")) {
    const Element region{"path", {{"d", BetweenRoundCuts(box, svg, slice.source)}}};
    return ClipTo(region.Markup(), Element{"g", {{"opacity", ".9999"}}}.Markup(Children(place)));
  }
  Brush pen = place.brush;
  pen.inked = true;

  std::string outline = fmt::format("M{} {}H{}", box.x, box.y, box.Right());
  std::string rim;
  if (const auto end = RoundCutAt(box.Right(), box, svg, slice.source)) {
    const double inset = pen.InkWidth() / 2;
    // The text begins with the y of the arc's start, so it fits both after the "V" of the outline
    // and after the "M" and x of the rim. An oval 40 high with ink of 4 gives an arc from 2 below
    // its top, 36 high with a radius of 18, which is exactly half an ellipse.
    const std::string arc =
        fmt::format("{:.2f}a{:.2f} {:.2f} 0 0 1 0 {:.2f}", end->y + inset, std::max(1.0, end->width / 2 - inset),
                    end->height / 2 - inset, end->height - 2 * inset);
    outline += "V" + arc;
    rim = pen.Finish({"path",
                      {{"d", fmt::format("M{} {}", box.Right(), arc)},
                       {"fill", "none"},
                       {"stroke", kInk},
                       {"stroke-linecap", "round"}}})
              .Markup();
  }
  outline += fmt::format("V{}H{}Z", box.Bottom(), box.x);
  // The rim stays outside the clip, whose border runs along the middle of its stroke and would cut
  // off the outer half.
  std::string markup = ClipTo(Element{"path", {{"d", outline}}}.Markup(), Children(place)) + rim;

  // The face comes last, since its oval is centred on the left edge of the box and has to cover
  // the start of the children. If the drawing does not reach that edge, there is no face.
  if (const auto cut = RoundCutAt(box.x, box, svg, slice.source)) {
    const Colour face = ReadColour(slice, "face");
    // The core is centred in the face: 0.28 of the height above it, 0.44 for itself and 0.28
    // below.
    const Box core{box.x - cut->width / 5, cut->y + cut->height * 0.28, cut->width * 0.4, cut->height * 0.44};
    markup += pen.Finish(Oval(*cut, pen.InkWidth() / 2).With({{"fill", face.ToText()}, {"stroke", kInk}})).Markup();
    markup += pen.Finish(Oval(core, 0).With(
                             {{"fill", slice.Get("core", face.MixedWith(kWhite, 0.45).ToText())}, {"stroke", "none"}}))
                  .Markup();
  }
  return markup;
}

// The border of the region is stroked, and the drawing itself masks the stroke to where the two cross.
std::string Expander::CutEdge(const Element& slice, const Element& region, const Place& place) {
  if (place.brush.mode == Brush::Mode::Flat) return {};
  Brush pen = place.brush;
  pen.inked = false;
  // A stroke is centred on the border and the clip in Slice removes its outer half, so twice the
  // width is drawn to leave `width` visible.
  const auto band = [&](const std::string& colour, double width) {
    return pen
        .Finish(region.With({{"fill", "none"},
                             {"stroke", colour},
                             {"stroke-width", SvgNumber(2 * width)},
                             {"stroke-linejoin", "round"}}))
        .Markup();
  };
  const double ink = slice.Flag("edge") ? pen.InkWidth() : 0;
  if (!pen.Paints()) return band(kInk, ink);

  std::string markup;
  if (slice.Flag("face")) {
    const Colour face = ReadColour(slice, "face");
    // The ink is painted over the outer part of the face, so its width is added: with ink of 4 and
    // a depth of 13 the band is 17 wide and 13 of it stay visible.
    const double width = ink + slice.Number("depth", kFaceWidth);
    // The darker band is half an ink width wider and lies beneath, so it shows as a thin line
    // along the inner side of the face.
    markup += MaskWith(Children(place.With(place.brush.In(Brush::Mode::Interior))),
                       band(face.Darker(0.3).ToText(), width + pen.InkWidth() / 2) + band(face.ToText(), width));
  }
  if (ink > 0) markup += MaskWith(Children(place.With(place.brush.In(Brush::Mode::Flat, "#fff"))), band(kInk, ink));
  return markup;
}

std::string Expander::Silhouette(Element element, const Place& place) {
  // The fill goes through Finish on a throwaway group, so that whatever the brush does to colours
  // is settled before the children are drawn flat in it.
  const std::string colour = place.brush.Finish({"g", {{"fill", element.Get("fill", kInk)}}}).Get("fill");
  const std::string flat = Children(place.With(place.brush.In(Brush::Mode::Flat, colour)));
  const Element whole{"g", {{"fill", colour}}};
  const double grow = element.Number("grow");
  if (grow <= 0) return whole.Markup(flat);

  // Copies on two rings give round corners to any drawing, clipped or not.
  const Element copy{"use", {{"href", "#" + Define(whole, flat)}}};
  std::string markup = copy.Markup();
  for (const double radius : {grow / 2, grow}) {
    // Copies on the outer ring stand about 2.5 apart: for a `grow` of 10 the circle is 62.8 long
    // and takes 25. The inner ring of 8 fills the gap that a thin drawing would leave between the
    // middle and the outer ring.
    const int count = radius < grow ? 8 : std::clamp(static_cast<int>(2 * std::numbers::pi * grow / kGrowStep), 12, 36);
    for (int i = 0; i < count; ++i) {
      const double angle = 2 * std::numbers::pi * i / count;
      markup += copy.With({{"transform", Shift(radius * std::cos(angle), radius * std::sin(angle))}}).Markup();
    }
  }
  return markup;
}

std::string Expander::Tinted(Element element, const Place& place) {
  Brush brush = place.brush;
  // The tint goes on a copy of the brush, so it ends with these children. Nested tints line up
  // behind the outer ones.
  brush.tints.push_back({ReadColour(element, "colour"), element.Number("amount", 0.5)});
  return Children(place.With(brush));
}

std::string Expander::ClipTo(const std::string& shapes, const std::string& content) {
  return Element{"g", {{"clip-path", "url(#" + Define({"clipPath"}, shapes) + ")"}}}.Markup(content);
}

std::string Expander::MaskWith(const std::string& mask, const std::string& content) {
  // By default a mask reaches only a tenth beyond the bounding box of what it is applied to, and
  // cuts off the rest. A fixed area from -4000 to 4000 in user units avoids that for drawings
  // within it.
  const Element unbounded{
      "mask", {{"maskUnits", "userSpaceOnUse"}, {"x", "-4000"}, {"y", "-4000"}, {"width", "8000"}, {"height", "8000"}}};
  return Element{"g", {{"mask", "url(#" + Define(unbounded, mask) + ")"}}}.Markup(content);
}

}  // namespace dalomi::baker
