/*
 * Parses an SVG source and lists the symbols and sprites in it, each with the scope that holds at
 * its place. The constructor notes the line ends, parses, then walks the tree through Collect and
 * Declare, which call each other for nested elements. Later callers use Read, Passes and FindId to
 * work out single elements. Each Drawing points back to its ArtFile, so the file must stay at one
 * address.
 */
#include "baker/art/art_file.h"

#include <algorithm>

#include "baker/language/expression.h"

namespace dalomi::baker {
namespace {

// Several words before a colon share its value: "fill stroke: red; opacity: .5" sets both fill and
// stroke to "red", then goes on with " opacity: .5".
void SpreadStyle(Element& element) {
  std::string style = element.Take("style");
  for (size_t colon = style.find(':'); colon != std::string::npos; colon = style.find(':')) {
    const size_t end = std::min(style.find(';', colon), style.size());
    const size_t start = std::min(style.find_first_not_of(' ', colon + 1), end);
    for (const std::string& key : SplitWords(style.substr(0, colon)))
      element.attributes[key] = style.substr(start, end - start);
    style.erase(0, end + 1);
  }
}

}  // namespace

Source Drawing::Where() const { return file->Where(node); }

ArtFile::ArtFile(const Path& path, ErrorList& errors) : _path(path) {
  const std::string text = ReadFile(path);
  // Must come before the parse check, since AtOffset needs the line ends to place a parse error.
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) _lineEnds.push_back(end);
  const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size());
  if (!result) throw ContentError(AtOffset(result.offset), result.description());
  Collect(Root(), {}, errors);
}

// The pointer goes into `_symbols`, which no longer grows once the constructor is done.
const Drawing* ArtFile::FindSymbol(const std::string& name) const {
  const auto found = _symbolIndex.find(name);
  return found == _symbolIndex.end() ? nullptr : &_symbols[found->second];
}

Element ArtFile::Read(pugi::xml_node node, const Scope& scope) const {
  Element element{node.name(), {}, Where(node)};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string key = attribute.name();
    element.attributes[key == "xlink:href" ? "href" : key] =
        Interpolate(attribute.value(), scope, element.source).ToText();
  }
  // Runs after the loop, so a style entry overrides an attribute of the same name wherever that
  // was written. A style without a colon stays one attribute.
  if (element.Get("style").find(':') != std::string::npos) SpreadStyle(element);
  return element;
}

std::optional<std::vector<Scope>> ArtFile::Passes(pugi::xml_node node, const Scope& scope) const {
  const std::string_view name = node.name();
  if (name == "if") {
    // An empty list means "draw the children zero times", unlike nullopt, which says that the
    // element is not one of these three.
    return std::vector<Scope>(Holds(node.attribute("test").value(), scope, Where(node)) ? 1 : 0, scope);
  }
  if (name != "let" && name != "for") return std::nullopt;
  Value names{.source = Where(node)};
  Scope inner = scope;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    names.Set(attribute.name(), Interpolate(attribute.value(), inner, names.source));
    // Each <let> attribute sees those before it: a="2" b="${a}" makes b 2 as well. Those of <for>
    // see just the outer scope.
    if (name == "let") inner = inner.With(attribute.name(), *names.Find(attribute.name()));
  }
  return name == "let" ? std::vector{inner} : scope.Rounds(names);
}

pugi::xml_node ArtFile::FindId(const std::string& id, pugi::xml_node from, const Scope& scope) const {
  const auto matches = [&](pugi::xml_node node) {
    const std::string_view written = node.attribute("id").value();
    if (written.find("${") == std::string_view::npos) return written == id;
    // An id built from names that are not known here belongs to some other drawing.
    bool same = false;
    // The error list is a temporary, so a failed expression is dropped with it and `same` stays
    // false.
    ErrorList().Guard([&] { same = Interpolate(written, scope, {}).ToText() == id; });
    return same;
  };
  // Searches ever wider surroundings, so the match in the smallest enclosing element wins. The
  // last round starts at the document node, which brings in the root element itself.
  for (pugi::xml_node around = from.parent(); around; around = around.parent()) {
    if (const pugi::xml_node found = around.find_node(matches)) return found;
  }
  return {};
}

Source ArtFile::AtOffset(ptrdiff_t offset) const {
  return {_path, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
}

void ArtFile::Collect(pugi::xml_node parent, const Scope& scope, ErrorList& errors) {
  // Each child has its own guard, so a faulty declaration does not stop its siblings.
  for (const pugi::xml_node node : parent.children()) errors.Guard([&] { Declare(node, scope, errors); });
}

void ArtFile::Declare(pugi::xml_node node, const Scope& scope, ErrorList& errors) {
  const std::string_view kind = node.name();
  if (kind == "sprite") {
    _sprites.push_back({Name(node, "name", scope), this, node, scope});
  } else if (kind == "symbol") {
    const std::string name = Name(node, "id", scope);
    if (const Drawing* first = FindSymbol(name)) {
      throw ContentError(Where(node), "symbol '" + name + "' is already defined at " + first->Where().ToString());
    }
    // An index, not a pointer, because `_symbols` may move its elements as it grows. It is taken
    // before push_back, when the size is the new symbol's place.
    _symbolIndex[name] = _symbols.size();
    _symbols.push_back({name, this, node, scope});
  } else if (kind == "defs") {
    Collect(node, scope, errors);
  } else if (!IsFilm()) {
    // Plain elements such as <g> give no passes and are not searched. A <for> declares its
    // children once a round, so a symbol's id in it needs an expression that differs each time.
    for (const Scope& pass : Passes(node, scope).value_or(std::vector<Scope>{})) Collect(node, pass, errors);
  }
}

std::string ArtFile::Name(pugi::xml_node node, const char* attribute, const Scope& scope) const {
  const std::string name = Interpolate(node.attribute(attribute).value(), scope, Where(node)).ToText();
  if (name.empty()) throw ContentError(Where(node), std::string("<") + node.name() + "> needs '" + attribute + "'");
  return name;
}

}  // namespace dalomi::baker
