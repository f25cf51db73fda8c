#pragma once

#include <filesystem>
#include <functional>

#include "core/app/app_info.h"
#include "engine/scene/behaviour.h"
#include "engine/services/desktop.h"
#include "engine/services/http.h"
#include "shell/platform/native_plugin.h"

namespace dalomi {

// Where the things outside the program are. Hosts have their scheme and no closing slash. Whatever has no address is
// answered from packaged files.
struct PlatformSetup {
  std::string serviceUrl;
  std::string cdnUrl;
  std::string policyUrl;
  std::string connectionCheckUrl;
  std::string storeUrl = "https://play.google.com";
  std::string videoUrl = "https://www.youtube.com";
  // For an answer of the service or a picture.
  std::chrono::milliseconds timeout = std::chrono::seconds(10);

  // By application identifier.
  std::map<std::string, AdvertisingIds> adIds;

  // With none, nothing is cached.
  std::filesystem::path dataFolder;
  std::function<std::unique_ptr<HttpClient>()> makeNetwork = MakeNetworkClient;
  // With none, the desktop's.
  std::shared_ptr<NativePlugin> plugin;
  // Is given a web address or the absolute path of a packaged page.
  std::function<void(const std::string&)> browser = ShowInBrowser;
  std::string systemLanguage = SystemLanguage();
  std::function<std::int64_t()> clock = UnixMilliseconds;
};

// The shell's one way out of the program: the network, the browser, the native plugin, the data folder and the
// device's clock. It lives as long as the world. Until it is connected it reaches nothing but packaged files.
class Platform : public Behaviour {
 public:
  static constexpr char kPackageMenuPath[] = "/rpc/mobile/other/main/init/v2/";
  static constexpr char kLiteMenuPath[] = "/apps/data/get_info_2019.php";

  static Platform& Get();

  // After the world has its application identifier, and before anything asks for Util.
  void Connect(PlatformSetup setup);
  const PlatformSetup& Setup() const { return _setup; }
  NativePlugin& Plugin() const { return *_setup.plugin; }
  HttpClient& Http() const { return *_http; }
  bool IsSystemKorean() const { return _setup.systemLanguage == "korean"; }

  std::shared_ptr<const HttpTransfer> PostToService(const std::string& path, Form form) const;
  std::shared_ptr<const HttpTransfer> GetPicture(const std::string& url) const;

  // For addresses from the service: anything but http and https is refused.
  void OpenAddress(const std::string& address) const;
  void OpenStorePage(const std::string& package) const;
  // For the game's own pages, which may be packaged.
  void OpenOwnPage(const std::string& address) const;

 protected:
  void OnCreate() override { Adopt({}); }
  void OnUpdate() override { _http->Poll(); }
  void OnDestroy() override;

 private:
  void Adopt(PlatformSetup setup);

  PlatformSetup _setup;
  std::unique_ptr<HttpClient> _http;
};

}  // namespace dalomi
