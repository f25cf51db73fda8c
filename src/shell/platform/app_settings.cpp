/*
 * Finds an app's settings file and opens it, giving a new file its first values from the shared
 * one.
 */
#include "shell/platform/app_settings.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/app/app_info.h"
#include "engine/services/settings_store.h"

namespace dalomi {
namespace {

constexpr char kSharedFile[] = "store.json";
// Keeps the file name short: "store." + 200 + ".json" is at most 211 characters.
constexpr size_t kLongestIdentifier = 200;

bool IsPlainIdentifier(const std::string& app_id) {
  // The unsigned char matters: std::isalnum() is undefined for negative values other than EOF.
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
  return !app_id.empty() && app_id.size() <= kLongestIdentifier && std::ranges::all_of(app_id, allowed);
}

}  // namespace

std::filesystem::path SettingsFileOf(const std::filesystem::path& data_folder, const std::string& app_id) {
  if (!IsPlainIdentifier(app_id)) throw std::invalid_argument("not an application identifier: " + app_id);
  return data_folder / (app_id == kPackageAppId ? kSharedFile : "store." + app_id + ".json");
}

std::unique_ptr<SettingsStore> OpenAppSettings(const std::filesystem::path& data_folder, const std::string& app_id) {
  const auto file = SettingsFileOf(data_folder, app_id);
  std::error_code ignored;
  // Asked before the store is opened; a failed check counts as new.
  const bool is_new = !std::filesystem::exists(file, ignored);
  auto store = std::make_unique<SettingsStore>(file);
  const auto shared = data_folder / kSharedFile;
  if (!is_new || file == shared || !std::filesystem::exists(shared, ignored)) return store;
  const SettingsStore before = SettingsStore::Peek(shared);
  for (const char* key : {PlayerPrefsName::ISKOREAN, PlayerPrefsName::SOUND}) store->CopyFrom(before, key);
  // Writes the file, so the next start finds it and does not copy again.
  store->Save();
  return store;
}

}  // namespace dalomi
