/*
 * Routes the shell's requests, pages and store links to the outside world or to packaged files.
 * Adopt installs a setup and builds from it the HTTP client that posts and picture requests share;
 * it runs at creation with a default setup and again on Connect, which replaces both. Pages leave
 * through the setup's browser function, after a lookup among the packaged files or a check of the
 * scheme.
 */
#include "shell/platform/platform.h"

#include "core/app/util.h"
#include "engine/base/content.h"
#include "engine/base/log.h"
#include "engine/services/settings_store.h"
#include "shell/platform/android_manager.h"
#include "shell/platform/desktop_plugin.h"
#include "shell/single_instance.h"

namespace dalomi {
namespace {

constexpr size_t kLargestPictureFile = 8 << 20;
constexpr char kPackagedConnectionCheck[] = "";

// By the addresses that are left when no host is set.
std::map<std::string, std::filesystem::path> PackagedFiles() {
  const auto files = Content::Folder() / "files";
  std::map<std::string, std::filesystem::path> answers = {
      {Platform::kPackageMenuPath, files / "service/package_menu.json"},
      {Platform::kLiteMenuPath, files / "service/lite_menu.json"},
      {kPackagedConnectionCheck, files / "service/package_menu.json"},
      {"/zozuradare/AssetBundles/atlas/atlas", Content::Folder() / "packages/atlas.zip"}};
  // The page "policy/kr/service" gets the key "/policy/kr/service/" and the file
  // policy/kr/service.html.
  for (const std::string page : {"policy/kr/service", "policy/kr/privacy", "policy/en/service", "policy/en/privacy"}) {
    answers["/" + page + "/"] = files / (page + ".html");
  }
  return answers;
}

}  // namespace

Platform& Platform::Get() { return SingleInstance<Platform>("Platform"); }

void Platform::Connect(PlatformSetup setup) {
  // This comes before Util is touched, so that the hosts in Constants are already set by then.
  Adopt(std::move(setup));
  Util::getInstance().onShowBannerAds = [](bool is_visible) { Bridge().ShowBannerAds(is_visible); };
}

void Platform::Adopt(PlatformSetup setup) {
  // The parameter is empty after this move, so all that follows reads _setup.
  _setup = std::move(setup);
  Constants::policyHost = _setup.policyUrl;
  Constants::contentHost = _setup.cdnUrl;
  AdvertisingIds::Configured() = _setup.adIds;
  // Plugin() dereferences this pointer without a check, so it must not stay null.
  if (!_setup.plugin) _setup.plugin = std::make_shared<DesktopPlugin>(*this);
  _http = MakePackagedClient(PackagedFiles(), _setup.makeNetwork());
}

// Some settings are written without a save of their own.
void Platform::OnDestroy() { World::Get().settings->Save(); }

std::shared_ptr<const HttpTransfer> Platform::PostToService(const std::string& path, Form form) const {
  return _http->Send({.method = HttpRequest::Method::Post,
                      .url = _setup.serviceUrl + path,
                      .form = std::move(form),
                      .timeout = _setup.timeout});
}

std::shared_ptr<const HttpTransfer> Platform::GetPicture(const std::string& url) const {
  return _http->Send({.url = url, .timeout = _setup.timeout, .size_limit = kLargestPictureFile});
}

void Platform::OpenAddress(const std::string& address) const {
  if (IsWebAddress(address)) return _setup.browser(address);
  Log::Warning("Not opened, because it is no http or https address: {}", address);
}

void Platform::OpenStorePage(const std::string& package) const {
  OpenAddress(_setup.storeUrl + "/store/apps/details?id=" + UrlEncode(package));
}

// The packaged files are searched first, because a key such as "/policy/kr/service/" has no scheme
// and OpenAddress would refuse it.
void Platform::OpenOwnPage(const std::string& address) const {
  const auto files = PackagedFiles();
  const auto packaged = files.find(address);
  if (packaged == files.end()) return OpenAddress(address);
  _setup.browser(std::filesystem::absolute(packaged->second));
}

}  // namespace dalomi
