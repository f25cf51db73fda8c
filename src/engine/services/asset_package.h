#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dalomi {

struct PackageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A zip file of baked content, unpacked into memory. Its entries are named like the files of the content folder, but
// the names are only ever keys: nothing is unpacked to disk. It never changes, so any thread may read it.
class AssetPackage {
 public:
  // Throws PackageError unless every entry is whole and every atlas has all its pages.
  explicit AssetPackage(std::string_view zip);

  // Null when there is no such entry.
  const std::string* Find(std::string_view entry) const;
  const std::string* FindAtlas(std::string_view atlas) const;

 private:
  void CheckAtlas(const std::string& entry, const std::string& text) const;

  std::map<std::string, std::string, std::less<>> _entries;
};

}  // namespace dalomi
