/*
 * Carries values to and from JSON text, offers short ways to build them, and writes them into a
 * folder by name. Export and Import walk through nested values by calling themselves, and the
 * ordered JSON type keeps map keys in the order they were added. Close compares against the paths
 * that Write has noted, so it belongs after the last Write.
 */
#include "baker/language/json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace dalomi::baker {
namespace {

using Json = nlohmann::ordered_json;

Json Export(const Value& value) {
  switch (value.kind) {
    case Value::Kind::Null:
      return nullptr;
    case Value::Kind::Bool:
      return value.IsTrue();
    case Value::Kind::Number:
      // A whole number is written without a decimal point. Others are rounded to nine places,
      // which turns the 0.30000000000000004 of 0.1 + 0.2 into 0.3.
      if (value.number == std::round(value.number)) return std::llround(value.number);
      return std::round(value.number * 1e9) / 1e9;
    case Value::Kind::Text:
      return value.text;
    default:
      // Starting from an object or array keeps an empty one as {} or [], where a fresh Json would
      // be null.
      Json holder = value.IsMap() ? Json::object() : Json::array();
      for (size_t i = 0; i < value.items.size(); ++i)
        (value.IsMap() ? holder[value.keys[i]] : holder[i]) = Export(value.items[i]);
      return holder;
  }
}

Value Import(const Json& json) {
  if (json.is_null()) return {};
  if (json.is_boolean()) return Value::Bool(json);
  if (json.is_number()) return Value::Number(json);
  if (json.is_string()) return Value::Text(json);
  Value holder = json.is_object() ? MakeMap() : MakeList();
  for (const auto& item : json.items()) {
    // Keys and items run in parallel, so a map needs both added together; a list has no keys.
    if (holder.IsMap()) holder.keys.push_back(item.key());
    holder.items.push_back(Import(item.value()));
  }
  return holder;
}

}  // namespace

Value MakeMap(std::initializer_list<std::pair<const char*, Value>> fields) {
  Value map{Value::Kind::Map};
  for (const auto& [key, value] : fields) map.Set(key, value);
  return map;
}

Value MakeList(std::vector<Value> items) { return {.kind = Value::Kind::List, .items = std::move(items)}; }

Value MakeNumbers(const std::vector<double>& numbers) {
  Value list = MakeList();
  std::ranges::transform(numbers, std::back_inserter(list.items), Value::Number);
  return list;
}

Value MakeTexts(const std::vector<std::string>& texts) {
  Value list = MakeList();
  std::ranges::transform(texts, std::back_inserter(list.items), Value::Text);
  return list;
}

std::string ToJson(const Value& value) { return Export(value).dump() + "\n"; }

// Malformed text makes the parser throw its own exception, not a ContentError.
Value FromJson(std::string_view text) { return Import(Json::parse(text)); }

void JsonFolder::Write(const std::string& name, const Value& value) {
  const Path file = (_folder / (name + ".json")).lexically_normal();
  // A name such as a/b is accepted and leads below the folder. Two dots are refused wherever they
  // stand, even in a..b.
  if (name.empty() || name.starts_with('/') || name.find("..") != std::string::npos) {
    throw ContentError(value.source, "'" + name + "' cannot name a file");
  }
  WriteIfChanged(file, ToJson(value));
  _written.insert(_folder / (name + ".json"));
}

}  // namespace dalomi::baker
