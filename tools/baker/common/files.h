#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dalomi::baker {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

// Both make missing folders, replace the target in one step, and leave an up-to-date target untouched.
void WriteIfChanged(const Path& file, std::string_view bytes);
void CopyIfChanged(const Path& from, const Path& to);

// A name beside `file`, with the same extension, that no other thread or process will pick.
Path TemporaryBeside(const Path& file);

// The files below `folder` that have `extension` (".svg"; empty for any), sorted. A missing folder has none.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

// Removes the files below `folder` that are not in `keep`.
void RemoveStale(const Path& folder, const std::set<Path>& keep);

}  // namespace dalomi::baker
