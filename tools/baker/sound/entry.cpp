/*
 * Reads YAML while keeping the file and line of each value, so that a fault can point at its
 * place. Load makes the root, and Members and Items make the entries below it through Child, which
 * works out their lines. The typed readers check as they read and throw through Fail, while Gather
 * records repeated names and goes on.
 */
#include "baker/sound/entry.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace dalomi::baker::sound {

Entry::Entry(const YAML::Node& node, Source source)
    : _node(std::make_shared<YAML::Node>(node)), _source(std::move(source)) {}

Entry Entry::Load(const Path& file) {
  try {
    return {YAML::Load(ReadFile(file)), {file, 1}};
  } catch (const YAML::Exception& error) {
    throw ContentError({file, error.mark.line + 1}, error.msg);
  }
}

Entry Entry::Child(const YAML::Node& node, const YAML::Node& place) const {
  return {node, {_source.file, place.Mark().line + 1}};
}

void Entry::Fail(const std::string& message) const { throw ContentError(_source, message); }

bool Entry::IsMap() const { return _node->IsMap(); }

// Being false for anything but a map lets NumberOr give its fallback on a bare text.
bool Entry::Has(const std::string& key) const { return IsMap() && (*_node)[key].IsDefined(); }

Entry Entry::operator[](const std::string& key) const {
  for (const auto& [name, value] : Members()) {
    if (name == key) return value;
  }
  Fail(fmt::format("`{}` is missing", key));
}

void Entry::AllowOnly(const std::set<std::string>& keys) const {
  for (const auto& [name, value] : Members()) {
    if (!keys.contains(name)) value.Fail(fmt::format("`{}` means nothing here", name));
  }
}

std::vector<std::pair<std::string, Entry>> Entry::Members() const {
  // An empty file or value is null and passes as a map without members.
  if (!IsMap() && !_node->IsNull()) Fail("expected a map");
  std::vector<std::pair<std::string, Entry>> members;
  for (const auto& member : *_node) members.emplace_back(member.first.Scalar(), Child(member.second, member.first));
  return members;
}

std::vector<Entry> Entry::Items() const {
  if (!_node->IsSequence()) return {*this};
  // Callers can thus count on at least one item.
  if (_node->size() == 0) Fail("the list is empty");
  std::vector<Entry> items;
  for (const YAML::Node& item : *_node) items.push_back(Child(item, item));
  return items;
}

std::string Entry::Text() const {
  if (!_node->IsScalar() || _node->Scalar().empty()) Fail("expected a text");
  return _node->Scalar();
}

double Entry::Number(double least, double most) const {
  double number = 0;
  // Put as a negation so that NaN, for which both comparisons are false, is refused too.
  if (!YAML::convert<double>::decode(*_node, number) || !(number >= least && number <= most)) {
    Fail(fmt::format("expected a number from {} to {}", least, most));
  }
  return number;
}

double Entry::NumberOr(const std::string& key, double fallback, double least, double most) const {
  return Has(key) ? (*this)[key].Number(least, most) : fallback;
}

std::vector<double> Entry::Numbers(double least, double most) const {
  std::vector<double> numbers;
  for (const Entry& item : Items()) numbers.push_back(item.Number(least, most));
  return numbers;
}

std::string Entry::Dump() const { return YAML::Dump(*_node); }

void Gather(Entries& entries, const Entry& map, ErrorList& errors) {
  for (const auto& [name, entry] : map.Members()) {
    // The first definition stays in place, and the loop goes on to report further repeats.
    const auto [first, added] = entries.emplace(name, entry);
    if (!added) {
      errors.Add(entry.Where(), fmt::format("`{}` is already defined at {}", name, first->second.Where().ToString()));
    }
  }
}

}  // namespace dalomi::baker::sound
