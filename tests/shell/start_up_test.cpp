#include "core/app/util.h"
#include "engine/platform/window.h"
#include "engine/services/files.h"
#include "engine/services/settings_store.h"
#include "shell/device.h"
#include "shell/platform/android_manager.h"
#include "shell/scenes.h"

namespace dalomi {
namespace {

using namespace testing;

constexpr char kTerms[] = "I've read and accept the Terms of Service (Required)";
constexpr char kPolicy[] = "I've read and accept the Privacy Policy (Required)";

using StartUp = Device;

TEST_F(StartUp, ConsentNeedsBothBoxesAndIsAskedForOnceWithoutTheNetwork) {
  Launch(kPackageAppId);
  for (const char* tap : {kTerms, kTerms, kPolicy, "OK"}) Tap(tap);
  EXPECT_FALSE(Store().HasKey("isCheckPrivacy"));

  Tap("Read");
  const auto opened = TakeOpened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_THAT(ReadWholeFile(opened[0]), Optional(HasSubstr("Terms of Service")));

  Tap(kTerms);
  Tap("OK");
  EXPECT_TRUE(SettingsStore(_setup.dataFolder / "store.json").HasKey("isCheckPrivacy"));
  WaitForScene(kPackageMainScene);

  Launch(kPackageAppId);
  WaitUntil([&] { return _world->SceneName() != kIntroScene; });
  EXPECT_EQ(_world->SceneName(), kPackageMainScene);
  Wait(5s);
  Tap("Donuts");
  WaitForScene("Donut");
  EXPECT_EQ(_networkRequests, 0);
}

TEST_F(StartUp, TheFilmShowsInItsColoursAndEndsBehindTheBlind) {
  Window window({.isOffscreen = true});
  const auto sky = [&] { return window.Capture(*_world).ColorAt(4, 4); };
  Launch(kPackageAppId);
  Wait(1.5s);
  const Color mint = sky();
  EXPECT_GT(mint.b, mint.r + 0.04F);
  Wait(3s);
  const Color yellow = sky();
  EXPECT_GT(yellow.r, yellow.b + 0.1F);
  Wait(1.45s);
  EXPECT_LT(sky().r, 0.05F);
  EXPECT_EQ(_world->SceneName(), kIntroScene);
  Wait(0.15s);
  EXPECT_EQ(_world->SceneName(), kConsentScene);
}

TEST_F(StartUp, TheSplashTakesFiveSecondsAndSoundsOnlyInKorean) {
  for (const bool is_korean : {true, false}) {
    _setup.dataFolder = _home / (is_korean ? "ko" : "fr");
    _setup.systemLanguage = is_korean ? "korean" : "french";
    Launch(kUhmukUdongAppId);
    Wait(1.5s);
    EXPECT_EQ(Store().GetInt("is_korean", -1), is_korean);
    EXPECT_EQ(Shows("mubra"), is_korean);
    Wait(3.4s);
    EXPECT_EQ(_world->SceneName(), kSplashScene);
    Wait(0.2s);
    EXPECT_EQ(_world->SceneName(), kLiteMainScene);
  }
}

TEST_F(StartUp, ThePluginIsSetUpOnceAndItsOwnConsentFormReplacesOurs) {
  const auto plugin = std::make_shared<RecordingPlugin>();
  plugin->isGdprRequired = true;
  _setup.plugin = plugin;
  _setup.adIds[kPackageAppId] = {"app", "banner", "full"};
  Launch(kPackageAppId);
  WaitForScene(kPackageMainScene);
  EXPECT_THAT(plugin->calls,
              ElementsAre("Util.Init(activity)", "AdmobManager.Init(activity)", "AdmobManager.addBanner(banner)",
                          "AdmobManager.loadInterstitial(full)", "AdmobManager.isGdprSettingRequired()"));

  plugin->messages = {{"BannerHeight", "90"}, {"BannerHeight", "12px"}, {"BannerHeight", "99999999999"}};
  Wait(5s);
  EXPECT_EQ(Bridge().get_banner_rest_height(), 90);
  Tap("settings");
  Tap("Open");
  EXPECT_EQ(plugin->calls.back(), "AdmobManager.gdprSetting()");
}

}  // namespace
}  // namespace dalomi
