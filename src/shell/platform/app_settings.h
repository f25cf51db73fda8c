#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace dalomi {

class SettingsStore;

// The apps share one data folder, and each keeps its settings in a file of its own, so that the keys that the package
// menu and the single-dish menus keep in different forms ("PopupTime", "review_time") never meet. The package app keeps
// "store.json", the file that all of them once shared; any other app has "store.<application identifier>.json".
// Throws std::invalid_argument for an identifier of anything but letters, digits, '.', '_' and '-'.
std::filesystem::path SettingsFileOf(const std::filesystem::path& data_folder, const std::string& app_id);

// The app's own settings. A file that is new starts with what means the same to every app and was found in the shared
// file: the language and whether sound is on. That file is only read.
std::unique_ptr<SettingsStore> OpenAppSettings(const std::filesystem::path& data_folder, const std::string& app_id);

}  // namespace dalomi
