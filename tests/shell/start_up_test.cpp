/*
 * Takes the apps from launch to their first menu and checks what stands in between: the intro
 * film, the consent popup, the splash and the setup of the ad plugin. A test sets up the device,
 * launches an app, waits, and then looks at the scene, the stored settings or the recorded calls.
 * Some waits end a fraction of a second before or after a scene change, so a shift in a scene's
 * timing shows up here.
 */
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
  // The second tap on the terms clears their box again, so OK is pressed with the policy alone
  // ticked and nothing may be stored.
  for (const char* tap : {kTerms, kTerms, kPolicy, "OK"}) Tap(tap);
  EXPECT_FALSE(Store().HasKey("isCheckPrivacy"));

  Tap("Read");
  const auto opened = TakeOpened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_THAT(ReadWholeFile(opened[0]), Optional(HasSubstr("Terms of Service")));

  Tap(kTerms);
  Tap("OK");
  // A store newly read from the file shows that the consent is on disk, not just in memory.
  EXPECT_TRUE(SettingsStore(_setup.dataFolder / "store.json").HasKey("isCheckPrivacy"));
  WaitForScene(kPackageMainScene);

  Launch(kPackageAppId);
  // Stops at whichever scene follows the intro, so a second consent popup would be caught.
  WaitUntil([&] { return _world->SceneName() != kIntroScene; });
  EXPECT_EQ(_world->SceneName(), kPackageMainScene);
  Wait(5s);
  Tap("Donuts");
  WaitForScene("Donut");
  EXPECT_EQ(_networkRequests, 0);
}

// The rows leave 94 after the longer label for their buttons, or keep the scene's 660 when that is more, and the popup
// is 94 wider than the rows. Everything in a row stays inside it, clear of the label.
TEST_F(StartUp, TheConsentPopupIsAsWideAsItsLongerLabelNeeds) {
  // A rectangle holds another exactly when their union is no larger than itself.
  const auto inside = [](const Obj inner, const Obj outer) {
    const Rect area = outer->GetVisual()->WorldBounds();
    return area.Union(inner->GetVisual()->WorldBounds()) == area;
  };
  for (const std::string language : {"korean", "english"}) {
    SCOPED_TRACE(language);
    // A folder for each language keeps the first round's stored settings out of the second.
    _setup.dataFolder = _home / language;
    _setup.systemLanguage = language;
    Launch(kPackageAppId, kConsentScene);
    Wait(0.5s);
    const Obj rows[] = {Find("serviceForm"), Find("privacyForm")};
    const float row_width = rows[0]->GetVisual()->WorldBounds().Size().x;
    float label_end = 0;
    for (const Obj row : rows) {
      const Obj label = row->Child("label");
      const Obj read = row->Child("read");
      const float end = label->GetVisual()->WorldBounds().max.x - row->GetVisual()->WorldBounds().min.x;
      EXPECT_NEAR(end - label->position.x, label->Get<Text>()->PreferredWidth(), 0.01);
      label_end = std::max(label_end, end);
      EXPECT_LE(label->GetVisual()->WorldBounds().max.x, read->GetVisual()->WorldBounds().min.x);
      EXPECT_TRUE(inside(read, row) && inside(read->Child("sign"), read) && inside(read->Child("text"), read));
      const auto word = read->Child("text")->Get<Text>();
      EXPECT_LE(word->PreferredWidth(), word->size.x);
      EXPECT_EQ(row->GetVisual()->WorldBounds().Size().x, row_width);
    }
    EXPECT_NEAR(row_width, std::max(660.0F, label_end + 94), 0.01);
    EXPECT_EQ(row_width > 660, language == "english");
    EXPECT_NEAR(rows[0]->Parent()->GetVisual()->WorldBounds().Size().x, row_width + 94, 0.01);
  }
}

TEST_F(StartUp, TheFilmShowsInItsColoursAndEndsBehindTheBlind) {
  Window window({.isOffscreen = true});
  const auto sky = [&] { return window.Capture(*_world).ColorAt(4, 4); };
  Launch(kPackageAppId);
  // The looks fall at 1.5, 4.5, 5.95 and 6.1 s. At 5.95 s the corner is already dark while the
  // intro still runs, and 0.15 s later the scene has changed.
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
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Store().GetInt("is_korean", -1), is_korean);
    EXPECT_EQ(Shows("mubra"), is_korean);
    // At 4.9 s the splash is still up; at 5.1 s it must be gone.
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
  // Nothing is tapped on the way: with the plugin's own form required, a first start goes on to
  // the menu by itself.
  WaitForScene(kPackageMainScene);
  EXPECT_THAT(plugin->calls,
              ElementsAre("Util.Init(activity)", "AdmobManager.Init(activity)", "AdmobManager.addBanner(banner)",
                          "AdmobManager.loadInterstitial(full)", "AdmobManager.isGdprSettingRequired()"));

  // Text that is not a whole number, or does not fit 32 bits, must leave the height at 90.
  plugin->messages = {{"BannerHeight", "90"}, {"BannerHeight", "12px"}, {"BannerHeight", "99999999999"}};
  Wait(5s);
  EXPECT_EQ(Bridge().get_banner_rest_height(), 90);
  Tap("settings");
  Tap("Open");
  EXPECT_EQ(plugin->calls.back(), "AdmobManager.gdprSetting()");
}

}  // namespace
}  // namespace dalomi
