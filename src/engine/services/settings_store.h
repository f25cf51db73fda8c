#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace dalomi {

// Integers and strings by key, kept across runs in one JSON file. Changes reach the file at the next Save. A key that
// is absent, or holds the other type, reads as the default that the caller gives.
class SettingsStore {
 public:
  // A store that lives in memory only.
  SettingsStore() = default;
  // A damaged file is renamed to "<file>.damaged", and the store starts empty.
  explicit SettingsStore(std::filesystem::path file);
  // What a file holds, read without taking the file over: a damaged one stays where it is, and Save writes nothing.
  static SettingsStore Peek(const std::filesystem::path& file);

  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  // Takes the other store's value of the key, in the type that it has there, if it has one.
  void CopyFrom(const SettingsStore& other, std::string_view key);

  // False, with a warning in the log, when the file could not be written.
  bool Save() const;

 private:
  bool Parse(const std::string& text);

  std::filesystem::path _file;
  std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
};

}  // namespace dalomi
