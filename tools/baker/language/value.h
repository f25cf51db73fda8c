#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "baker/common/errors.h"

namespace dalomi::baker {

// What a parameter, an expression or a piece of YAML holds, and where it was written. Maps keep their order.
// Text that spells a number counts as that number wherever one is wanted, as all attributes of art are text.
struct Value {
  enum class Kind { Null, Bool, Number, Text, List, Map };

  Kind kind = Kind::Null;
  double number = 0;
  std::string text;
  std::vector<std::string> keys;  // Of a map, one for each item.
  std::vector<Value> items;
  Source source;

  static Value Bool(bool truth) { return {Kind::Bool, truth ? 1.0 : 0.0}; }
  static Value Number(double number) { return {Kind::Number, number}; }
  static Value Text(std::string text) { return {Kind::Text, 0, std::move(text)}; }

  bool IsNull() const { return kind == Kind::Null; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  bool IsTrue() const;
  std::optional<double> AsNumber() const;

  // These throw a ContentError when the value is of another kind.
  double ToNumber() const;
  std::string ToText() const;

  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  void Set(const std::string& key, Value value);
  // Removes and returns the item under `key`.
  std::optional<Value> Take(std::string_view key);
};

std::optional<double> ParseNumber(std::string_view text);
// The pieces of `text` between white space and commas.
std::vector<std::string> SplitWords(std::string_view text);
// The values that a `for` steps through: a list, or words, each of which may be a range such as 1..6 or 01..12.
std::vector<Value> Sequence(const Value& value);

}  // namespace dalomi::baker
