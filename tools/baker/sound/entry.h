#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "baker/common/errors.h"
#include "baker/common/files.h"

namespace YAML {
class Node;
}

namespace dalomi::baker::sound {

// A value in a YAML file of sounds. Asking it for what it does not hold is a fault at its file and line.
class Entry {
 public:
  static Entry Load(const Path& file);

  const Source& Where() const { return _source; }
  [[noreturn]] void Fail(const std::string& message) const;

  bool IsMap() const;
  bool Has(const std::string& key) const;
  Entry operator[](const std::string& key) const;
  // Fails on any other key, which is most likely misspelt.
  void AllowOnly(const std::set<std::string>& keys) const;
  std::vector<std::pair<std::string, Entry>> Members() const;
  // A single value counts as a list of one.
  std::vector<Entry> Items() const;

  std::string Text() const;
  double Number(double least, double most) const;
  double NumberOr(const std::string& key, double fallback, double least, double most) const;
  std::vector<double> Numbers(double least, double most) const;
  // The value as YAML, without its comments.
  std::string Dump() const;

 private:
  Entry(const YAML::Node& node, Source source);
  Entry Child(const YAML::Node& node, const YAML::Node& place) const;

  std::shared_ptr<const YAML::Node> _node;
  Source _source;
};

using Entries = std::map<std::string, Entry>;

// Adds the members of `map` to `entries`. A name that is there already is a fault.
void Gather(Entries& entries, const Entry& map, ErrorList& errors);

}  // namespace dalomi::baker::sound
