/*
 * Holds settings in a map that is filled from a JSON object by Parse and written back whole by
 * Save. The constructor remembers the path for Save, while Peek leaves it empty, which turns Save
 * into a successful no-op.
 */
#include "engine/services/settings_store.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/services/files.h"

namespace dalomi {

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) {
  const auto text = ReadWholeFile(_file);
  // A file that cannot be read is not treated as damaged: the store starts empty without a
  // warning.
  if (!text || Parse(*text)) return;
  const std::string aside = _file.string() + ".damaged";
  // With an error code, a failed rename does not throw.
  std::error_code ignored;
  std::filesystem::rename(_file, aside, ignored);
  Log::Warning("The stored settings are damaged and were set aside as {}", aside);
}

SettingsStore SettingsStore::Peek(const std::filesystem::path& file) {
  SettingsStore store;
  if (const auto text = ReadWholeFile(file)) store.Parse(*text);
  return store;
}

bool SettingsStore::Parse(const std::string& text) {
  // The last argument turns exceptions off; broken JSON then gives a discarded value, which is no
  // object.
  const auto stored = nlohmann::json::parse(text, nullptr, false);
  if (!stored.is_object()) return false;
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) SetString(key, value.get<std::string>());
    // 3000000000 does not fit an int and is skipped. Values of other types, such as true or 1.5,
    // are skipped too, so the next Save drops them from the file.
    if (value.is_number_integer() && std::in_range<int>(value.get<int64_t>())) SetInt(key, value.get<int>());
  }
  return true;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const auto found = _values.find(key);
  // get_if returns null for the other type, so a mismatch ends in the fallback just as an absent
  // key does.
  const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = _values.find(key);
  const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

bool SettingsStore::HasKey(std::string_view key) const { return _values.contains(key); }

void SettingsStore::SetInt(std::string_view key, int value) { _values[std::string(key)] = value; }

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  _values[std::string(key)] = std::string(value);
}

void SettingsStore::DeleteKey(std::string_view key) { _values.erase(std::string(key)); }

void SettingsStore::CopyFrom(const SettingsStore& other, std::string_view key) {
  // If the other store lacks the key, this store's own value stays.
  if (const auto found = other._values.find(key); found != other._values.end())
    _values[std::string(key)] = found->second;
}

bool SettingsStore::Save() const {
  if (_file.empty()) return true;
  auto stored = nlohmann::json::object();
  for (const auto& entry : _values) {
    // Numbers stay numbers and strings stay strings in the file, so Parse restores the same type.
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  }
  // Invalid UTF-8 is replaced in the output; by default dump would throw on it.
  const std::string text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (WriteWholeFile(_file, text)) return true;
  Log::Warning("The settings could not be saved to {}", _file.string());
  return false;
}

}  // namespace dalomi
