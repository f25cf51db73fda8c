#include "shell/platform/desktop_plugin.h"

#include "shell/platform/platform.h"

namespace dalomi {
namespace {

// Channels and videos arrive through one call; only the length of the key tells them apart.
constexpr size_t kVideoKeyLength = 11;

std::string VideoPath(const std::string& key) {
  return (key.size() == kVideoKeyLength ? "/watch?v=" : "/channel/") + UrlEncode(key);
}

}  // namespace

bool DesktopPlugin::Call(std::string_view, std::string_view method, const std::vector<std::string>& arguments) {
  if (method == "moveMoreApp" || method == "showAppPage") _platform.OpenStorePage(arguments.at(0));
  if (method == "showYoutubeChannel") _platform.OpenAddress(_platform.Setup().videoUrl + VideoPath(arguments.at(0)));
  if (method == "showYoutube") _platform.OpenAddress(arguments.at(0));
  if (method == "openWebView") _platform.OpenOwnPage(arguments.at(0));
  return false;
}

}  // namespace dalomi
