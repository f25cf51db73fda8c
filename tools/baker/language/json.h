#pragma once

#include <initializer_list>

#include "baker/common/files.h"
#include "baker/language/value.h"

namespace dalomi::baker {

// Helpers for building what the baker writes.
Value MakeMap(std::initializer_list<std::pair<const char*, Value>> fields = {});
Value MakeList(std::vector<Value> items = {});
Value MakeNumbers(const std::vector<double>& numbers);
Value MakeTexts(const std::vector<std::string>& texts);

std::string ToJson(const Value& value);
Value FromJson(std::string_view text);

// A folder of JSON files, one for each name. Closing it removes the files that were not written this time.
class JsonFolder {
 public:
  explicit JsonFolder(Path folder) : _folder(std::move(folder)) {}

  void Write(const std::string& name, const Value& value);
  void Close() const { RemoveStale(_folder, _written); }

 private:
  Path _folder;
  std::set<Path> _written;
};

}  // namespace dalomi::baker
