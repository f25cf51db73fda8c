#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dalomi {

class Atlas;

struct PackageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A zip file of baked content, unpacked into memory. Its entries are named like the files of the content folder, but
// the names are only ever keys: nothing is unpacked to disk. It never changes, so any thread may read it.
class AssetPackage : public std::enable_shared_from_this<AssetPackage> {
 public:
  static constexpr int kLargestPageSide = 4096;

  // Throws PackageError unless every entry is whole and every atlas has all its pages.
  explicit AssetPackage(std::string_view zip);

  // Null when there is no such entry.
  const std::string* Find(std::string_view entry) const;
  // Its pages are decoded from the package, which it keeps alive. Throws PackageError if it is absent or malformed.
  std::shared_ptr<const Atlas> LoadAtlas(const std::string& name) const;
  // Throws PackageError unless every page of every atlas is a picture within kLargestPageSide. This is slow.
  void CheckPages() const;

 private:
  void ListPages(const std::string& entry, const std::string& text);

  std::set<std::string> _pageFiles;
  std::map<std::string, std::string, std::less<>> _entries;
};

}  // namespace dalomi
