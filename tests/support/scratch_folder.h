#pragma once

#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>

namespace dalomi {

// An empty folder that is removed again with all that a test has put into it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dalomi-test-XXXXXX";
    _path = mkdtemp(pattern.data());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(_path); }

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

  // Every file at any depth, by its path below the folder.
  std::set<std::string> Files() const {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_path)) {
      if (!entry.is_directory()) files.insert(entry.path().lexically_relative(_path));
    }
    return files;
  }

 private:
  std::filesystem::path _path;
};

}  // namespace dalomi
