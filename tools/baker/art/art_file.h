#pragma once

#include <map>
#include <pugixml.hpp>

#include "baker/art/element.h"
#include "baker/common/files.h"
#include "baker/language/scope.h"

namespace dalomi::baker {

class ArtFile;

// A <symbol> or a <sprite>, with the names that the elements round it gave it.
struct Drawing {
  std::string name;
  const ArtFile* file = nullptr;
  pugi::xml_node node;
  Scope scope;

  Source Where() const;
};

// One parsed SVG source, and the symbols and sprites that it declares.
class ArtFile {
 public:
  ArtFile(const Path& path, ErrorList& errors);

  const Path& Location() const { return _path; }
  pugi::xml_node Root() const { return _document.document_element(); }
  bool IsFilm() const { return !Root().attribute("film").empty(); }
  const std::vector<Drawing>& Symbols() const { return _symbols; }
  const std::vector<Drawing>& Sprites() const { return _sprites; }
  const Drawing* FindSymbol(const std::string& name) const;

  Source Where(pugi::xml_node node) const { return AtOffset(node.offset_debug()); }
  // The tag of `node` with its expressions worked out.
  Element Read(pugi::xml_node node, const Scope& scope) const;
  // For <for>, <if> and <let>: one scope for each time that the children are drawn. For other elements, nothing.
  std::optional<std::vector<Scope>> Passes(pugi::xml_node node, const Scope& scope) const;
  // The element with a plain `id` that is nearest to the one that refers to it.
  pugi::xml_node FindId(const std::string& id, pugi::xml_node from, const Scope& scope) const;

 private:
  Source AtOffset(ptrdiff_t offset) const;
  void Collect(pugi::xml_node parent, const Scope& scope, ErrorList& errors);
  void Declare(pugi::xml_node node, const Scope& scope, ErrorList& errors);
  std::string Name(pugi::xml_node node, const char* attribute, const Scope& scope) const;

  Path _path;
  pugi::xml_document _document;
  std::vector<ptrdiff_t> _lineEnds;
  std::vector<Drawing> _symbols;
  std::vector<Drawing> _sprites;
  std::map<std::string, size_t> _symbolIndex;
};

}  // namespace dalomi::baker
