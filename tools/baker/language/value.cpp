/*
 * Holds the dynamic value that the baker works on, with its conversions, its map operations and
 * the splitting of text into loop values. A map keeps `keys` and `items` side by side, and lookups
 * use the position of a key to pick its item, so both must change together. Number parsing
 * underlies truth, conversion and ranges alike, so text such as "0" acts as a number in each of
 * them.
 */
#include "baker/language/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace dalomi::baker {
namespace {

constexpr int kLongestRange = 10000;

// Returns false and adds nothing when the word is no range, so that the caller can keep the word
// as it is. Ends more than kLongestRange apart also count as no range. A falling range such as
// 6..1 is a range without values.
bool AppendRange(const std::string& word, std::vector<Value>& values) {
  const size_t dots = word.find("..");
  if (dots == std::string::npos) return false;
  const auto first = ParseNumber(word.substr(0, dots));
  const auto last = ParseNumber(word.substr(dots + 2));
  if (!first || !last || *last - *first > kLongestRange) return false;
  // A leading zero asks for text as wide as the first number: 01..12 gives "01" to "12", while
  // 0..5 gives plain numbers.
  const bool padded = dots > 1 && word[0] == '0';
  for (int i = static_cast<int>(*first); i <= *last; ++i) {
    values.push_back(padded ? Value::Text(fmt::format("{:0{}}", i, dots)) : Value::Number(i));
  }
  return true;
}

}  // namespace

bool Value::IsTrue() const {
  // Numbers come first, so the text "0" is false. A null, an empty list and an empty map end up
  // false below, having no items.
  if (const auto numeric = AsNumber()) return *numeric != 0;
  if (IsText()) return !text.empty() && text != "false" && text != "none";
  return !items.empty();
}

std::optional<double> Value::AsNumber() const {
  if (kind == Kind::Number || kind == Kind::Bool) return number;
  return IsText() ? ParseNumber(text) : std::nullopt;
}

double Value::ToNumber() const {
  if (const auto numeric = AsNumber()) return *numeric;
  throw ContentError(source, IsText() ? "expected a number, not '" + text + "'" : "expected a number");
}

std::string Value::ToText() const {
  switch (kind) {
    case Kind::Null:
      return "";
    case Kind::Bool:
      return number != 0 ? "true" : "false";
    case Kind::Number:
      // Rounds to six decimals, which turns 0.1 + 0.2 into 0.3. Adding 0.0 makes a negative zero
      // print as "0" instead of "-0".
      return fmt::format("{:.10g}", std::round(number * 1e6) / 1e6 + 0.0);
    case Kind::Text:
      return text;
    default:
      throw ContentError(source, "expected text, not a list or a map");
  }
}

// Finds the first of repeated keys. The pointer goes stale once Set appends or Take erases.
const Value* Value::Find(std::string_view key) const {
  const auto found = std::ranges::find(keys, key);
  return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

void Value::Set(const std::string& key, Value value) {
  // Turns a null into a map, so a fresh Value can be filled with Set alone. An existing key keeps
  // its place.
  kind = Kind::Map;
  if (Value* old = Find(key)) {
    *old = std::move(value);
    return;
  }
  keys.push_back(key);
  items.push_back(std::move(value));
}

std::optional<Value> Value::Take(std::string_view key) {
  Value* found = Find(key);
  if (!found) return std::nullopt;
  Value taken = std::move(*found);
  // The index has to be worked out before the erasures, which shift the later items.
  const auto index = found - items.data();
  keys.erase(keys.begin() + index);
  items.erase(items.begin() + index);
  return taken;
}

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be a number: "12px" and "" fail, and so do "inf" and "nan", which
  // from_chars would accept.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::vector<std::string> SplitWords(std::string_view text) {
  constexpr std::string_view kSeparators = " \t\r\n,";
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(kSeparators, start);
    // For the last word `end` is npos: substr then stops at the end of the text, and the next
    // search finds nothing, which ends the loop.
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  return words;
}

std::vector<Value> Sequence(const Value& value) {
  std::vector<Value> values;
  if (value.IsList()) {
    for (const Value& item : value.items) {
      if (!item.IsText() || !AppendRange(item.text, values)) values.push_back(item);
    }
    return values;
  }
  // Stays a number here, since the words below become text. A null has no words and gives no
  // values.
  if (value.kind == Value::Kind::Number) return {value};
  for (const std::string& word : SplitWords(value.ToText())) {
    if (!AppendRange(word, values)) values.push_back(Value::Text(word));
  }
  return values;
}

}  // namespace dalomi::baker
