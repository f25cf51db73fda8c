#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dalomi {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Creates or replaces a file, and its folder if need be. A kill or a power cut at any moment leaves either the old
// file or the new one, never a part.
[[nodiscard]] bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Whether a name from outside can be joined to a folder without leading anywhere else.
bool IsPlainFileName(std::string_view name);

}  // namespace dalomi
