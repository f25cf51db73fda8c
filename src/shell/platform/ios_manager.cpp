/*
 * Keeps the data folder's path and the banner height and ad state reported to it.
 */
#include "shell/platform/ios_manager.h"

#include <charconv>

#include "shell/platform/platform.h"
#include "shell/single_instance.h"

namespace dalomi {

IOSManager& IOSManager::GetInstance() { return SingleInstance<IOSManager>("IOSManager"); }

void IOSManager::OnCreate() { resourcePath = Platform::Get().Setup().dataFolder.string() + "/"; }

// Reads a leading number: "60px" gives 60, while "90" is above 70 and gives 0.
void IOSManager::SetBannerHeight(std::string_view text) {
  std::from_chars(text.data(), text.data() + text.size(), _bannerHeight);
  if (_bannerHeight > IPAD_BANNER) _bannerHeight = 0;
}

}  // namespace dalomi
