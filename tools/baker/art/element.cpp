/*
 * Reads typed values out of a tag's text attributes and turns the tag back into SVG text. Numbers
 * that are malformed or of the wrong count raise a ContentError at the tag's source. Take and
 * TakeGroup remove what they return, so a caller can peel attributes off and treat the rest as
 * something else.
 */
#include "baker/art/element.h"

#include <fmt/core.h>

#include "baker/language/value.h"

namespace dalomi::baker {

std::string Element::Get(const std::string& key, const std::string& fallback) const {
  const auto found = attributes.find(key);
  return found == attributes.end() ? fallback : found->second;
}

double Element::Number(const std::string& key, double fallback) const {
  return Has(key) ? Numbers(key, 1, 1)[0] : fallback;
}

std::vector<double> Element::Numbers(const std::string& key, size_t fewest, size_t most) const {
  std::vector<double> numbers;
  if (!Has(key)) return numbers;
  const std::vector<std::string> words = SplitWords(Get(key));
  for (const std::string& word : words) {
    if (const auto number = ParseNumber(word)) numbers.push_back(*number);
  }
  // Words that are no numbers were skipped above, so the sizes differ if there was one: "1 x 3"
  // has three words but two numbers.
  if (numbers.size() != words.size() || numbers.size() < fewest || numbers.size() > most) {
    const std::string count = fewest == most ? std::to_string(most) : fmt::format("{} to {}", fewest, most);
    throw ContentError(source,
                       fmt::format("{}=\"{}\" should be {} number{}", key, Get(key), count, most > 1 ? "s" : ""));
  }
  return numbers;
}

bool Element::Flag(const std::string& key) const { return Value::Text(Get(key)).IsTrue(); }

std::string Element::Take(const std::string& key, const std::string& fallback) {
  std::string value = Get(key, fallback);
  attributes.erase(key);
  return value;
}

Element Element::TakeGroup(std::initializer_list<const char*> keys) {
  Element group{"g", {}, source};
  // Extracting an absent key gives an empty node, and inserting that does nothing.
  for (const char* key : keys) group.attributes.insert(attributes.extract(key));
  return group;
}

Element Element::With(const std::map<std::string, std::string>& changes) const {
  Element changed = *this;
  for (const auto& [key, value] : changes) changed.attributes[key] = value;
  return changed;
}

std::string Element::Markup(const std::string& content) const {
  // A group without attributes has no effect, so its tag is left out.
  if (name == "g" && attributes.empty()) return content;
  std::string markup = "<" + name;
  for (const auto& [key, value] : attributes)
    markup.append(" ").append(key).append("=\"").append(EscapeXml(value)) += '"';
  return content.empty() ? markup.append("/>") : markup.append(">").append(content).append("</" + name + ">");
}

std::string EscapeXml(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    if (letter == '&' || letter == '<' || letter == '"') {
      // Numeric references need no table of names: '&' is 38 and becomes &#38;.
      escaped += fmt::format("&#{};", static_cast<int>(letter));
    } else {
      escaped += letter;
    }
  }
  return escaped;
}

// Five significant digits are kept, so 12.34567 becomes 12.346.
std::string SvgNumber(double number) { return fmt::format("{:.5g}", number); }

}  // namespace dalomi::baker
