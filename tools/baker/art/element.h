#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "baker/common/errors.h"

namespace dalomi::baker {

// One tag with its expressions worked out, on its way from a source file into plain SVG.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  Source source;

  bool Has(const std::string& key) const { return attributes.contains(key); }
  std::string Get(const std::string& key, const std::string& fallback = {}) const;
  double Number(const std::string& key, double fallback = 0) const;
  // The numbers of an attribute, of which there must be from `fewest` to `most`; none if it is absent.
  std::vector<double> Numbers(const std::string& key, size_t fewest, size_t most) const;
  bool Flag(const std::string& key) const;

  // Removes an attribute and returns what it held.
  std::string Take(const std::string& key, const std::string& fallback = {});
  // Moves those of `keys` that are present to a new <g>.
  Element TakeGroup(std::initializer_list<const char*> keys);
  void Default(const std::string& key, const std::string& value) { attributes.try_emplace(key, value); }
  Element With(const std::map<std::string, std::string>& changes) const;

  std::string Markup(const std::string& content = {}) const;
};

std::string EscapeXml(std::string_view text);
std::string SvgNumber(double number);

}  // namespace dalomi::baker
