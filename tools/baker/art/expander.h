#pragma once

#include "baker/art/art_library.h"
#include "baker/art/brush.h"

namespace dalomi::baker {

// Turns one drawing into plain SVG that stands alone: symbols are inlined, our own elements and classes are worked
// out, and whatever it refers to by id is copied in under a fresh one. The same drawing always gives the same text.
class Expander {
 public:
  // The children of `drawing`, as the content of an <svg>.
  static std::string Expand(const ArtLibrary& library, const Drawing& drawing);
  // A symbol with its default parameters.
  static std::string ExpandSymbol(const ArtLibrary& library, const Drawing& symbol);

 private:
  // A node of a source file, and everything that bears on how it is drawn.
  struct Place {
    const ArtFile* file;
    pugi::xml_node node;
    Scope scope;
    Brush brush;
    int depth = 0;

    Place With(Brush other) const { return {file, node, scope, std::move(other), depth}; }
  };

  explicit Expander(const ArtLibrary& library) : _library(library) {}

  std::string Children(const Place& parent);
  std::string Node(const Place& place);
  std::string Plain(Element element, const Place& place);
  std::string Group(Element group, const Place& place, const std::function<std::string(const Place&)>& content);
  std::string Draw(Element element, const Place& place);
  std::string Use(Element element, const Place& place);
  std::string Instance(const Drawing& symbol, const Element& arguments, const Place& place);
  std::string Pieces(const Place& place);
  const Drawing& Symbol(const std::string& name, const Place& place) const;
  Place Target(const std::string& id, const Place& place) const;
  void ResolveReferences(Element& element, const Place& place);
  std::string Reference(const std::string& id, const Place& place);
  // Adds a definition, unless there is one like it, and returns its id.
  std::string Define(const Element& element, const std::string& content);

  // In expander_effects.cpp.
  std::string Solid(Element shape, const Place& place);
  std::string Shaded(const Element& shape, const Brush& brush);
  std::string Slice(Element element, const Place& place);
  std::string RoundSlice(const Element& slice, const Place& place);
  std::string CutEdge(const Element& slice, const Element& region, const Place& place);
  std::string Silhouette(Element element, const Place& place);
  std::string Tinted(Element element, const Place& place);
  std::string ClipTo(const std::string& shapes, const std::string& content);
  std::string MaskWith(const std::string& mask, const std::string& content);

  const ArtLibrary& _library;
  std::map<std::string, std::string> _idsByMarkup;
  std::string _definitions;
};

}  // namespace dalomi::baker
