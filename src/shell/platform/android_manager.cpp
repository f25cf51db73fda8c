/*
 * Carries the game's requests to the native plugin and keeps what the plugin reports back. Init()
 * runs on first use and records which of the two plugin objects exist; requests to them then go
 * through Call(), which ignores one for a missing object. In the other direction OnUpdate()
 * collects the plugin's messages, and Receive() turns them into the ad, consent and banner height
 * values kept here. move_web() and update_app() go straight to Platform and need no plugin object.
 */
#include "shell/platform/android_manager.h"

#include "core/app/app_info.h"
#include "core/app/util.h"
#include "engine/base/log.h"
#include "shell/platform/platform.h"
#include "shell/single_instance.h"
#include "shell/whole_number.h"

namespace dalomi {
namespace {

// Both video calls log this, so the log alone does not show which method ran.
constexpr char kVideoLog[] = "ShowYoutubeChannel() Call native android-method showYoutubeChannel";

}  // namespace

AndroidManager& AndroidManager::GetInstance() { return SingleInstance("AndroidManager", &AndroidManager::Init); }

void AndroidManager::Init() {
  NativePlugin& plugin = Platform::Get().Plugin();
  const std::string activity = plugin.CurrentActivity();
  if (plugin.getInstance(NativePlugin::kUtil)) _utilInstance = NativePlugin::kUtil;
  if (plugin.getInstance(NativePlugin::kAdmobManager)) _admobManagerInstance = NativePlugin::kAdmobManager;

  // Stands before the check for advertising, so that the utility object is set up without it too.
  Call(_utilInstance, "UtilInit() Call native android-method Init", "Init", {activity});
  if (!_admobManagerInstance) return;
  // The ad identifiers are read here and not again, so appInfo must be filled before the first use
  // of Bridge().
  const AppInfo& app = Util::getInstance().appInfo;
  Call(_admobManagerInstance, "AdmobInit() Call android-native method Init", "Init", {activity});
  Call(_admobManagerInstance, "AddBannerAd() Call native android-method addBanner", "addBanner", {app.bannerId});
  Log::Debug("Util.getInstance.appInfo.bannerId :: {}", app.bannerId);
  Call(_admobManagerInstance, "LoadInterstitialAd() Call native android-method LoadInterstitialAd", "loadInterstitial",
       {app.interstitailId});
  Log::Debug("Util.getInstance.appInfo.interstitailId :: {}", app.interstitailId);
}

bool AndroidManager::Call(PluginObject object, std::string_view log, std::string_view method,
                          const std::vector<std::string>& arguments) {
  // A plugin with only kUtil, such as the desktop one, makes IsGdprSettingRequired() false here,
  // without a log line.
  if (!object) return false;
  Log::Debug("{}", log);
  return Platform::Get().Plugin().Call(*object, method, arguments);
}

void AndroidManager::StartNative() const { Log::Debug("start native"); }

void AndroidManager::GdprSetting() const { Call(_admobManagerInstance, "GdprSetting", "gdprSetting"); }

bool AndroidManager::IsGdprSettingRequired() const {
  return Call(_admobManagerInstance, "IsGdprSettingRequired", "isGdprSettingRequired");
}

void AndroidManager::ShowBannerAds(bool is_visible) const {
  Call(_admobManagerInstance, "ShowBannerAd() Call native android-method ShowBannerAd",
       is_visible ? "showBannerView" : "hideBannerView");
}

void AndroidManager::move_app(const std::string& package) const {
  Call(_utilInstance, "move_app() Call native android-method moveMoreApp", "moveMoreApp", {package});
}

void AndroidManager::show_app_page(const std::string& package) const {
  Call(_utilInstance, "show_app_page() Call native android-method showAppPage", "showAppPage", {package});
}

void AndroidManager::move_youtube_channel(const std::string& key) const {
  Call(_utilInstance, kVideoLog, "showYoutubeChannel", {key});
}

void AndroidManager::show_youtube(const std::string& link) const {
  // Any other text is dropped without a call or a log line.
  if (IsWebAddress(link)) Call(_utilInstance, kVideoLog, "showYoutube", {link});
}

void AndroidManager::open_webView(const std::string& address) const {
  Call(_utilInstance, "open_webView() Call native android-method openWebView", "openWebView", {address});
}

void AndroidManager::privacy_call() const {
  Log::Debug("privacy call");
  open_webView(Constants::GetPrivacyURL());
}

void AndroidManager::move_web(const std::string& address) const { Platform::Get().OpenAddress(address); }

void AndroidManager::update_app() const { Platform::Get().OpenStorePage(World::Get().applicationId); }

void AndroidManager::OnUpdate() {
  // TakeMessages() hands over what came since it was last asked, so a message is dealt with once.
  for (const auto& message : Platform::Get().Plugin().TakeMessages()) Receive(message);
}

void AndroidManager::Receive(const NativePlugin::Message& message) {
  const auto& [name, text] = message;
  if (name == "ShowConsentForm") {
    _isShowConsentForm = true;
  } else if (name == "SetAdsState") {
    // Any text but exactly "on" sets this back to false, also after ClosedFrontAd has made it
    // true.
    isEndAds = text == "on";
  } else if (name == "BannerHeight") {
    Log::Debug("BannerHeight() Called by native android");
    Log::Debug("Banner Height : {}", text);
    // A text that is no whole number keeps the last height: after "150", "abc" leaves 150.
    _bannerPixelHeight = ParseWholeNumber<int>(text).value_or(_bannerPixelHeight);
  } else if (name == "OpenInterstitial") {
    Log::Debug("OpenInterstitial() Called by native android :{}", text);
  } else if (name == "ClosedFrontAd") {
    Log::Debug("ClosedFrontAd() Called by native android :{}", text);
    isEndAds = true;
  }
}

}  // namespace dalomi
