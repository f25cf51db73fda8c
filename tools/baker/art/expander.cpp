/*
 * Walks the tree of a drawing and builds its SVG text from the inside out. Node picks a handler by
 * tag, and the handlers come back through Children with a Place that carries the scope, brush and
 * depth for what lies below. Places are copied and not shared, so a change for one branch does not
 * reach its siblings. Shared are the definitions, which Reference and Define gather while the body
 * is expanded; the entry points therefore finish the body before they write <defs>.
 */
#include "baker/art/expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "baker/art/placement.h"
#include "baker/language/expression.h"

namespace dalomi::baker {
namespace {

// Children, Instance and Target each add to the depth, so a drawing that leads back to itself ends
// in an error instead of endless recursion.
constexpr int kDeepestNesting = 120;
constexpr const char* kFont = "NanumSquareRound";

const std::set<std::string_view> kShapes = {"path", "rect", "circle", "ellipse", "polygon", "polyline"};
const std::set<std::string_view> kOtherTags = {"g", "line", "text", "tspan", "textPath", "stop"};
// These produce nothing where they stand. Reference copies one in when an attribute points to it.
const std::set<std::string_view> kDefinitions = {"clipPath",       "mask",   "pattern", "linearGradient",
                                                 "radialGradient", "filter", "marker"};
const std::set<std::string_view> kNotDrawn = {"defs", "symbol", "title", "desc"};

// Takes what places a drawing from `element`, as a group.
Element TakePlacement(Element& element) {
  // SVG applies the rightmost transform first, so the drawing is flipped and scaled about its own
  // origin, then turned, then moved. With x="10" and scale="2" the local point 3 lands at 16, not
  // at 26. The order of these steps must stay.
  std::string transform = element.Take("transform");
  if (element.Has("x") || element.Has("y"))
    transform += fmt::format("translate({} {})", element.Number("x"), element.Number("y"));
  if (element.Has("rotate")) transform += fmt::format("rotate({})", element.Get("rotate"));
  // A single number is both front and back, so it scales the two axes alike.
  if (const auto n = element.Numbers("scale", 1, 2); !n.empty())
    transform += fmt::format("scale({} {})", n.front(), n.back());
  if (element.Flag("flip")) {
    const std::string flip = element.Get("flip");
    transform += flip == "y" || flip == "v" ? "scale(1 -1)" : flip == "xy" ? "scale(-1 -1)" : "scale(-1 1)";
  }
  // The group returned here is dropped on purpose: these attributes are used up, and must not
  // reach the output or pass for arguments of a symbol.
  element.TakeGroup({"x", "y", "rotate", "scale", "flip", "id"});
  Element group = element.TakeGroup({"opacity", "clip-path", "filter", "class"});
  if (element.Get("mask").starts_with("url(")) group.attributes["mask"] = element.Take("mask");
  if (!transform.empty()) group.attributes["transform"] = transform;
  return group;
}

void CheckColours(const Element& element) {
  // Only values that begin with '#' are checked; names, "none" and url() references pass through.
  for (const char* key : {"fill", "stroke", "shade", "stop-color"}) {
    const std::string paint = element.Get(key, "none");
    if (paint.starts_with('#') && !Colour::Parse(paint))
      throw ContentError(element.source, "'" + paint + "' is no colour");
  }
}

// Children that are all <draw>s at the origin take turns, like the names in `of`. Any others make one piece together.
std::vector<pugi::xml_node> Alternatives(pugi::xml_node parent) {
  std::vector<pugi::xml_node> children(parent.begin(), parent.end());
  const bool takeTurns = std::ranges::all_of(children, [](pugi::xml_node child) {
    return child.name() == std::string_view("draw") && !child.attribute("x") && !child.attribute("y");
  });
  return takeTurns ? children : std::vector<pugi::xml_node>{};
}

}  // namespace

std::string Expander::Expand(const ArtLibrary& library, const Drawing& drawing) {
  Expander expander(library);
  const std::string body = expander.Children({drawing.file, drawing.node, drawing.scope});
  return Element{"defs"}.Markup(expander._definitions) + body;
}

std::string Expander::ExpandSymbol(const ArtLibrary& library, const Drawing& symbol) {
  Expander expander(library);
  const std::string body = expander.Instance(symbol, {}, {symbol.file, symbol.node});
  return Element{"defs"}.Markup(expander._definitions) + body;
}

std::string Expander::Children(const Place& parent) {
  if (parent.depth > kDeepestNesting) throw ContentError(parent.file->Where(parent.node), "a drawing contains itself");
  std::string markup;
  Place place = parent;
  ++place.depth;
  for (const pugi::xml_node child : parent.node.children()) {
    place.node = child;
    markup += Node(place);
  }
  return markup;
}

std::string Expander::Node(const Place& place) {
  if (place.node.type() != pugi::node_element) {
    return EscapeXml(Interpolate(place.node.value(), place.scope, place.file->Where(place.node)).ToText());
  }
  const std::string_view name = place.node.name();
  if (kNotDrawn.contains(name) || kDefinitions.contains(name)) return {};
  // A result settles the tag even if it holds no passes, in which case nothing is drawn. Each pass
  // expands the same children under its own scope.
  if (const auto passes = place.file->Passes(place.node, place.scope)) {
    std::string markup;
    for (const Scope& scope : *passes) markup += Children({place.file, place.node, scope, place.brush, place.depth});
    return markup;
  }
  // These come before the general Read because Pieces reads the tag itself, with an `index` in
  // scope.
  if (name == "scatter" || name == "heap") return Pieces(place);

  Element element = place.file->Read(place.node, place.scope);
  CheckColours(element);
  if (name == "draw") return Draw(std::move(element), place);
  if (name == "use") return Use(std::move(element), place);
  if (name == "g") return Group(std::move(element), place, [&](const Place& inner) { return Children(inner); });
  if (name == "slice" || name == "silhouette" || name == "tint") {
    // The placement moves to a group around the effect, so the effect works in local units and
    // sees only its own attributes.
    const Element group = TakePlacement(element);
    const auto effect = name == "slice" ? &Expander::Slice : name == "tint" ? &Expander::Tinted : &Expander::Silhouette;
    return Group(group, place, [&](const Place& inner) { return (this->*effect)(element, inner); });
  }
  if (!kShapes.contains(name) && !kOtherTags.contains(name) && !name.starts_with("fe")) {
    throw ContentError(element.source, "<" + element.name + "> cannot be drawn");
  }
  return Plain(std::move(element), place);
}

std::string Expander::Plain(Element element, const Place& place) {
  ResolveReferences(element, place);
  const Place inner = place.With(place.brush.Enter(element));
  if (inner.brush.shadow && !inner.brush.Paints()) return {};
  // A clip path may hold shapes but no groups, so this mode writes the bare shape, and Group below
  // leaves out its own tag.
  if (inner.brush.mode == Brush::Mode::Clip) return inner.brush.Finish(element).Markup();
  // SVG draws nothing that is nested in a shape, so a shape with children also goes to Solid,
  // which clips them to it.
  if (kShapes.contains(element.name) && (inner.brush.solid || place.node.first_child())) return Solid(element, inner);
  if (element.name == "text") {
    // These fill in only what the tag leaves open. Painting the stroke first keeps a thick outline
    // from eating into the letters.
    element.Default("font-family", kFont);
    element.Default("font-weight", "bold");
    element.Default("paint-order", "stroke");
  }
  return inner.brush.Finish(element).Markup(Children(inner));
}

std::string Expander::Group(Element group, const Place& place,
                            const std::function<std::string(const Place&)>& content) {
  ResolveReferences(group, place);
  // The content must be built from `inner`, not from `place`, or it would miss what the group
  // changes in the brush.
  const Place inner = place.With(place.brush.Enter(group));
  if (inner.brush.mode == Brush::Mode::Clip) return content(inner);
  return inner.brush.Finish(group).Markup(content(inner));
}

std::string Expander::Draw(Element element, const Place& place) {
  // Once `of` and the placement are taken out, what is left on the tag is exactly the arguments
  // for the symbol. A symbol can therefore not receive a parameter called "x" or "rotate" from a
  // <draw>.
  const Drawing& symbol = Symbol(element.Take("of"), place);
  const Element group = TakePlacement(element);
  return Group(group, place, [&](const Place& inner) { return Instance(symbol, element, inner); });
}

std::string Expander::Use(Element element, const Place& place) {
  // "#leaf" becomes "leaf". A missing href becomes an empty id, which Target reports as an error.
  const std::string id = element.Take("href", "#").erase(0, 1);
  const Place target = Target(id, place);
  if (target.node.name() == std::string_view("symbol")) return Draw(element.With({{"of", id}}), place);
  Element group = TakePlacement(element);
  // For a target that is no symbol, the leftover attributes are style and go on the group. Those
  // already on the group win.
  group.attributes.merge(element.attributes);
  return Group(group, place, [&](const Place& inner) { return Node(target.With(inner.brush)); });
}

std::string Expander::Instance(const Drawing& symbol, const Element& arguments, const Place& place) {
  // An argument must be declared as an attribute of the symbol's tag, so a misspelt one is an
  // error and not silently ignored.
  for (const auto& [key, value] : arguments.attributes) {
    if (symbol.node.attribute(key.c_str())) continue;
    throw ContentError(arguments.source, fmt::format("symbol '{}' has no parameter '{}'", symbol.name, key));
  }
  // The scope starts from the symbol's own and not from the caller's, so variables of the caller
  // are not visible inside. The brush does come from the caller, except that its solidity stops
  // here.
  Place inner{symbol.file, symbol.node, symbol.scope, place.brush, place.depth + 1};
  inner.brush.solid = false;
  // Parameters are bound in the order of the tag, each default being worked out with those before
  // it. A default may thus build on a parameter to its left, and sees the caller's value if one
  // was passed.
  for (const pugi::xml_attribute parameter : symbol.node.attributes()) {
    const std::string key = parameter.name();
    inner.scope =
        inner.scope.With(key, arguments.Has(key) ? Value::Text(arguments.Get(key))
                                                 : Interpolate(parameter.value(), inner.scope, symbol.Where()));
  }
  return Children(inner);
}

std::string Expander::Pieces(const Place& place) {
  // The tag's own attributes may mention `index`. In a loop that is the index of the loop;
  // elsewhere 0 stands in so that they can be worked out.
  const bool inLoop = place.scope.Find("index") != nullptr;
  Element whole = place.file->Read(place.node, inLoop ? place.scope : place.scope.With("index", Value::Number(0)));
  const std::vector<Placement> pieces = PlacePieces(whole);
  const std::vector<std::string> names = SplitWords(whole.Take("of"));
  const std::vector<pugi::xml_node> alternatives = Alternatives(place.node);
  if (names.empty() && !place.node.first_child())
    throw ContentError(whole.source, "<" + whole.name + "> has no pieces");
  Element group = TakePlacement(whole);
  // Without names the leftover attributes style the whole group. With names they are kept back as
  // arguments for each symbol.
  if (names.empty()) group.attributes.merge(whole.attributes);

  const auto drawPiece = [&](size_t index, Place inner) {
    // This hides the `index` of an enclosing loop from the children. A named symbol does not see
    // it, as Instance starts from the symbol's scope.
    inner.scope = inner.scope.With("index", Value::Number(static_cast<double>(index)));
    // Names take turns by the index that the piece carries, not by its position in the list: with
    // three names, index 4 gets the second one.
    if (!names.empty()) return Instance(Symbol(names[index % names.size()], inner), whole, inner);
    if (alternatives.empty()) return Children(inner);
    inner.node = alternatives[index % alternatives.size()];
    return Node(inner);
  };
  return Group(group, place, [&](const Place& all) {
    std::string markup;
    for (const Placement& piece : pieces) {
      const std::string transform = fmt::format("translate({:.2f} {:.2f})rotate({:.2f})scale({:.3f})", piece.at.x,
                                                piece.at.y, piece.angle, piece.scale);
      markup += Group({"g", {{"transform", transform}}}, all,
                      [&](const Place& inner) { return drawPiece(piece.index, inner); });
    }
    return markup;
  });
}

const Drawing& Expander::Symbol(const std::string& name, const Place& place) const {
  if (const Drawing* symbol = _library.FindSymbol(name, *place.file)) return *symbol;
  throw ContentError(place.file->Where(place.node), "unknown symbol '" + name + "'");
}

Expander::Place Expander::Target(const std::string& id, const Place& place) const {
  const pugi::xml_node node = id.empty() ? pugi::xml_node() : place.file->FindId(id, place.node, place.scope);
  if (!node) throw ContentError(place.file->Where(place.node), "nothing in this file has the id '" + id + "'");
  // A <use> that points at itself goes from Node to here and back without passing through
  // Children, so the depth has to be checked here as well.
  if (place.depth > kDeepestNesting) throw ContentError(place.file->Where(node), "a drawing contains itself");
  return {place.file, node, place.scope, place.brush, place.depth + 1};
}

void Expander::ResolveReferences(Element& element, const Place& place) {
  constexpr std::string_view kUrl = "url(#";
  for (auto& [key, value] : element.attributes) {
    if (value.starts_with(kUrl)) {
      // For "url(#leaf)" the prefix is 5 long and the bracket stands at 9, which leaves the 4
      // letters of the id.
      value = fmt::format("url(#{})", Reference(value.substr(kUrl.size(), value.find(')') - kUrl.size()), place));
    } else if (key == "href" && value.starts_with('#')) {
      value = "#" + Reference(value.substr(1), place);
    }
  }
}

std::string Expander::Reference(const std::string& id, const Place& place) {
  Place target = Target(id, place);
  Element element = target.file->Read(target.node, target.scope);
  // Define hands out the id. If the old one stayed in the markup, equal definitions with different
  // ids would not be shared.
  element.Take("id");
  // The definition starts with a fresh brush, so it does not take on the style of whatever refers
  // to it. Tints are passed on to gradients and the like but not to a mask, whose brightness
  // decides how much shows.
  target.brush = {.linear = place.brush.linear};
  if (element.name == "clipPath") target.brush.mode = Brush::Mode::Clip;
  if (element.name != "mask") target.brush.tints = place.brush.tints;
  ResolveReferences(element, target);
  return Define(element, Children(target));
}

std::string Expander::Define(const Element& element, const std::string& content) {
  // The number is the count of definitions so far, so ids run d0, d1 and on. If the same markup is
  // already there, the new id is discarded and the count does not move, which keeps the numbering
  // the same from run to run.
  const auto [entry, added] =
      _idsByMarkup.try_emplace(element.Markup(content), fmt::format("d{}", _idsByMarkup.size()));
  if (added) _definitions += element.With({{"id", entry->second}}).Markup(content);
  return entry->second;
}

}  // namespace dalomi::baker
