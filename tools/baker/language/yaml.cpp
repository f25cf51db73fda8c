/*
 * Converts the node tree of yaml-cpp into Values that carry their file and line, and checks maps
 * for unknown keys. Conversion recurses through lists and maps, and scalars get their type from
 * their spelling. Parser errors leave as ContentErrors with a line, like other mistakes in the
 * content.
 */
#include "baker/language/yaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace dalomi::baker {
namespace {

Value Scalar(const YAML::Node& node) {
  const std::string& text = node.Scalar();
  // yaml-cpp tags plain scalars "?", so a quoted "12" stays text.
  if (node.Tag() != "?") return Value::Text(text);
  if (text == "true" || text == "false") return Value::Bool(text == "true");
  // Leading zeros would be lost in a number, so 007 stays text, while 0 and 0.5 are numbers.
  const bool padded = text.size() > 1 && text[0] == '0' && text[1] != '.';
  const std::optional<double> number = ParseNumber(text);
  return number && !padded ? Value::Number(*number) : Value::Text(text);
}

Value Convert(const YAML::Node& node, const std::string& file) {
  Value value;
  if (node.IsScalar()) {
    value = Scalar(node);
  } else if (node.IsSequence()) {
    value.kind = Value::Kind::List;
    for (const YAML::Node& item : node) value.items.push_back(Convert(item, file));
  } else if (node.IsMap()) {
    value.kind = Value::Kind::Map;
    for (const auto& item : node) {
      value.keys.push_back(item.first.Scalar());
      value.items.push_back(Convert(item.second, file));
      // Points at the key, as a nested value may start on a later line. Marks count from 0, hence
      // the + 1.
      value.items.back().source.line = item.first.Mark().line + 1;
    }
  }
  value.source = {file, node.Mark().line + 1};
  return value;
}

}  // namespace

Value LoadYaml(const Path& file) {
  try {
    return Convert(YAML::Load(ReadFile(file)), file);
  } catch (const YAML::Exception& error) {
    throw ContentError({file, error.mark.line + 1}, error.msg);
  }
}

void CheckKeys(const Value& map, std::initializer_list<std::string_view> known, ErrorList& errors) {
  if (!map.IsMap() && !map.IsNull()) throw ContentError(map.source, "expected a map");
  for (size_t i = 0; i < map.keys.size(); ++i) {
    if (std::ranges::count(known, map.keys[i]) == 0)
      errors.Add(map.items[i].source, "unknown key '" + map.keys[i] + "'");
  }
}

}  // namespace dalomi::baker
