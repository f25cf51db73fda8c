#include "shell/platform/app_settings.h"

#include "engine/services/files.h"
#include "engine/services/settings_store.h"
#include "shell/device.h"
#include "shell/scenes.h"

namespace dalomi {
namespace {

using namespace testing;
using nlohmann::json;

constexpr char kReviewAlert[] = "If you leave us a review,\nthat means a lot to us.";

class AppSettings : public Device {
 protected:
  // The package's one launch popup has no picture, so that its review prompt comes in the popup's place.
  AppSettings() {
    ServeAnswer("/rpc/mobile/other/main/init/v2/", json::parse(R"({
      "time": 1700000000000,
      "status_info": {"use_banner": 1, "use_interstitial": 0, "language": "english", "version_code": 0, "active": 1},
      "youtube_info": {"link": "https://video.test/clip", "img": ""}, "more_info": {"package": "more", "icon": ""},
      "event_info": [], "popup_period": 24, "review_period": 48,
      "popup_list": [{"package": "app", "img_url": "", "img": "", "img_text": "", "view_order": 1, "fix_date": 1}]})"));
    ServeAnswer("/apps/data/get_info_2019.php", json::parse(R"({
      "time": 1700000000,
      "status_info": {"ads": 0, "language": 3, "version_code": 0, "update_msg_kor": "", "update_msg_eng": "",
                      "active": 1, "pause_msg_kor": "", "pause_msg_eng": ""},
      "youtube_info": {"youtube_key": "", "youtube_kind": 0, "youtube_thumb": ""},
      "more_default": {"kind": 0, "action": "", "icon": ""}, "more_list": [],
      "popup_period": 24, "popup_must_list": [], "popup_last_list": [], "review_period": 48})"));
  }

  // Whether the menu asked for a review; the prompt is answered if it did.
  bool AsksForAReview(const std::string& app) {
    Launch(app, MenuOf(app));
    WaitUntil([] { return Shows("start_btn") || Shows("IntroImg"); });
    Wait(5s);
    const bool asks = Shows(kReviewAlert);
    if (asks) Tap("later");
    return asks;
  }

  static std::string MenuOf(const std::string& app) {
    return app == kPackageAppId ? kPackageMainScene : kLiteMainScene;
  }

  std::filesystem::path FileOf(const std::string& app) const { return SettingsFileOf(_setup.dataFolder, app); }
};

// The package menu keeps the review time as text in milliseconds, the single-dish menus as a number in seconds: in one
// store each would read the other's answer as none, and ask again at every switch.
TEST_F(AppSettings, TwoAppsOverOneDataFolderEachAnswerTheirOwnReviewPromptOnce) {
  for (const std::string app : {kPackageAppId, kPizzaAppId, kUhmukUdongAppId}) EXPECT_TRUE(AsksForAReview(app)) << app;
  for (const std::string app : {kPackageAppId, kPizzaAppId, kPackageAppId, kUhmukUdongAppId})
    EXPECT_FALSE(AsksForAReview(app)) << app;
  Close();

  EXPECT_EQ(SettingsStore(FileOf(kPackageAppId)).GetString("review_time"), "1700000000000");
  for (const std::string app : {kPizzaAppId, kUhmukUdongAppId})
    EXPECT_EQ(SettingsStore(FileOf(app)).GetInt("review_time"), 1700000000) << app;
  auto files = _home.Files();
  std::erase_if(files, [](const std::string& file) { return !file.starts_with("data/store"); });
  EXPECT_THAT(files, ElementsAre("data/store.com.mubra.dalomi.cook.UhmukUdong.json",
                                 "data/store.com.mubra.dalomi.cook.pizza.json", "data/store.json"));
}

// A single-dish app that has no file of its own yet starts with the language and the sound setting that it used to
// find in the package's file, and nothing else of it: the prompt times there may be another app's, and a consent given
// to one app is not given to another. The package's file is only read, even when it is damaged.
TEST_F(AppSettings, ASingleDishAppTakesOnlyItsLanguageAndSoundFromTheSharedFileAndOnlyOnce) {
  const std::string shared = R"({"PopupTime": "5", "is_korean": 0, "isCheckPrivacy": 1, "review_time": 7,
                                 "sound_enabled": 0, "youtube_info_key": "clip"})";
  _setup.systemLanguage = "korean";
  for (const std::string& before : {shared, std::string("{\"is_korean\": 0")}) {
    SCOPED_TRACE(before);
    std::filesystem::remove_all(_setup.dataFolder);
    ASSERT_TRUE(WriteWholeFile(_setup.dataFolder / "store.json", before));
    const bool is_whole = before == shared;
    Launch(kPizzaAppId);
    Wait(1.5s);
    EXPECT_EQ(Shows("mubra"), !is_whole) << "the splash speaks only in Korean";
    Close();

    const SettingsStore own(FileOf(kPizzaAppId));
    EXPECT_EQ(own.GetInt("is_korean", -1), is_whole ? 0 : 1);
    EXPECT_EQ(own.GetInt("sound_enabled", 1), is_whole ? 0 : 1);
    for (const char* key : {"PopupTime", "review_time", "isCheckPrivacy", "youtube_info_key"})
      EXPECT_FALSE(own.HasKey(key)) << key;
    EXPECT_EQ(ReadWholeFile(_setup.dataFolder / "store.json"), before);
    EXPECT_FALSE(std::filesystem::exists(_setup.dataFolder / "store.json.damaged"));
  }

  ASSERT_TRUE(WriteWholeFile(_setup.dataFolder / "store.json", shared));
  Launch(kPizzaAppId);
  Close();
  EXPECT_EQ(SettingsStore(FileOf(kPizzaAppId)).GetInt("is_korean", -1), 1) << "an app's own file is not seeded again";
}

TEST(AppSettingsFile, IsNamedByTheAppAndOnlyByAPlainIdentifier) {
  const std::filesystem::path folder = "data";
  EXPECT_EQ(SettingsFileOf(folder, kPackageAppId), folder / "store.json");
  EXPECT_EQ(SettingsFileOf(folder, kPizzaAppId), folder / "store.com.mubra.dalomi.cook.pizza.json");
  EXPECT_EQ(SettingsFileOf(folder, "com.other_app.v2"), folder / "store.com.other_app.v2.json");
  const std::string refused[] = {"", "../pack", "com/pack", "com pack", "com.pack\n", std::string(300, 'a')};
  for (const std::string& id : refused) EXPECT_THROW(SettingsFileOf(folder, id), std::invalid_argument) << id;
}

}  // namespace
}  // namespace dalomi
