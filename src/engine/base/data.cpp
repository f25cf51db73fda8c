/*
 * Wraps parsed JSON in small views that share ownership of their document and point at one value
 * inside it. Parse makes the first view, and indexing and the listing methods make further ones
 * through Part. The Convert overloads check the kind of a value and call Fail on a mismatch, which
 * names the file and the last key. An absent value is a null pointer, which ValueAt reads as a
 * JSON null, so the queries need no check of their own.
 */
#include "engine/base/data.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace dalomi {
namespace {

using Json = nlohmann::json;

const Json& ValueAt(const void* value) {
  static const Json kNothing;
  return value ? *static_cast<const Json*>(value) : kNothing;
}

}  // namespace

struct Data::Document {
  Json root;
  std::string origin;
};

Data Data::Parse(std::string_view json, std::string origin) {
  // With exceptions off, bad JSON comes back as discarded. An empty file ends up here too and is
  // reported as damaged.
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded()) throw std::runtime_error(origin + " is damaged");
  Data data;
  data._document = std::make_shared<Document>(std::move(root), std::move(origin));
  // The pointer is taken after the move, from the root that the shared document owns, so it stays
  // good for as long as any view holds the document.
  data._value = &data._document->root;
  return data;
}

Data Data::Load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return Parse(text.view(), file.string());
}

Data Data::Part(const void* value, std::string_view key) const {
  Data part;
  part._document = _document;
  // A null written in the file counts as absent, so Read leaves the field at its default. _asked
  // is not passed on, so watching covers one level only.
  part._value = ValueAt(value).is_null() ? nullptr : value;
  part._key = key;
  return part;
}

Data Data::operator[](std::string_view key) const {
  const Json& map = ValueAt(_value);
  const auto found = map.find(key);
  if (found == map.end()) return Part(nullptr, key);
  // Noted by address, and even when the value is null, so a key that was asked for is not reported
  // as misspelt.
  if (_asked) _asked->push_back(&*found);
  return Part(&*found, key);
}

Data Data::operator[](int index) const {
  // Items keep the key of their list, so an error in one names the list.
  return Part(IsList() && index >= 0 && index < Size() ? &ValueAt(_value)[index] : nullptr, _key);
}

// An absent value has size 0, but a lone number or text has size 1, so check IsList before relying
// on it.
int Data::Size() const { return static_cast<int>(ValueAt(_value).size()); }
bool Data::IsList() const { return ValueAt(_value).is_array(); }
bool Data::IsText() const { return ValueAt(_value).is_string(); }

std::vector<Data> Data::Items() const {
  std::vector<Data> items;
  for (const Json& item : ValueAt(_value)) items.push_back(Part(&item, _key));
  return items;
}

std::vector<std::pair<std::string, Data>> Data::Entries() const {
  std::vector<std::pair<std::string, Data>> entries;
  for (const auto& entry : ValueAt(_value).items())
    entries.emplace_back(entry.key(), Part(&entry.value(), entry.key()));
  return entries;
}

Data Data::Watched() const {
  Data watched = *this;
  // Copies of the watched view share this list, so what is asked through one of them counts for
  // all.
  watched._asked = std::make_shared<std::vector<const void*>>();
  return watched;
}

std::optional<std::string> Data::FirstUnaskedKey() const {
  const Json& map = ValueAt(_value);
  for (auto entry = map.begin(); entry != map.end(); ++entry) {
    // Needs a view made by Watched, as _asked is null in others.
    if (std::ranges::find(*_asked, &*entry) == _asked->end()) return entry.key();
  }
  return std::nullopt;
}

void Data::Fail(std::string_view expected) const {
  throw std::runtime_error(fmt::format("{}: \"{}\" must be {}", _document ? _document->origin : "", _key, expected));
}

void Data::Convert(bool& out) const {
  if (!ValueAt(_value).is_boolean()) Fail("true or false");
  out = ValueAt(_value).get<bool>();
}

void Data::Convert(int& out) const {
  if (!ValueAt(_value).is_number()) Fail("a number");
  // A fraction is accepted and cut off: 2.7 is read as 2.
  out = ValueAt(_value).get<int>();
}

void Data::Convert(float& out) const {
  if (!ValueAt(_value).is_number()) Fail("a number");
  out = ValueAt(_value).get<float>();
}

// Many names are numbers, and are easily written without their quotes.
void Data::Convert(std::string& out) const {
  const Json& value = ValueAt(_value);
  if (!value.is_string() && !value.is_number()) Fail("a text");
  // Numbers pass through double, so the spelling in the file is lost: 1.50 becomes "1.5".
  out = value.is_string() ? value.get<std::string>() : fmt::format("{}", value.get<double>());
}

void Data::Convert(Vec2& out) const {
  if (ValueAt(_value).is_number()) {
    out = Vec2(As<float>());
    return;
  }
  if (!IsList() || Size() != 2) Fail("[x, y]");
  out = {(*this)[0].As<float>(), (*this)[1].As<float>()};
}

void Data::Convert(Color& out) const {
  if (IsList() && Size() == 4) {
    out = {(*this)[0].As<float>(), (*this)[1].As<float>(), (*this)[2].As<float>(), (*this)[3].As<float>()};
    return;
  }
  // Anything but a list of four is read as text, so a list of three fails as "a text".
  const auto color = ParseColor(As<std::string>());
  if (!color) Fail("a colour");
  out = *color;
}

void Data::Convert(Rect& out) const {
  const auto sides = As<std::vector<float>>();
  if (sides.size() != 4) Fail("[left, bottom, right, top]");
  out = {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12345g" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get a full alpha: "#ff8000" becomes ff8000ff, which gives 1, 128 / 255, 0 and 1.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace dalomi
