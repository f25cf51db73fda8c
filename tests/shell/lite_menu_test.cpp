/*
 * Tests the single-dish menu and the download code behind it against a local server. The fixture
 * serves pictures and a package of empty atlases, and `Visit` serves the current `_answer` and
 * launches the menu, so a test first edits the answer and then visits. Later visits in a test keep
 * the data folder, which is how periods, stored answers and caches are checked. Several tests stop
 * the server midway: what still works after that did not need the network.
 */
#include "core/app/util.h"
#include "engine/services/settings_store.h"
#include "shell/device.h"
#include "shell/downloads/asset_downloads.h"
#include "shell/downloads/web_texture_cache.h"
#include "shell/scenes.h"
#include "support/sample_files.h"

namespace dalomi {
namespace {

using namespace testing;
using nlohmann::json;

constexpr char kInfo[] = "/apps/data/get_info_2019.php";
constexpr char kAtlases[] = "/zozuradare/AssetBundles/atlas/atlas";
constexpr char kNetworkAlert[] = "Network connection has failed.\nGame will be closed.";
constexpr char kReviewAlert[] = "If you leave us a review,\nthat means a lot to us.";

class LiteMenu : public Device {
 protected:
  LiteMenu() {
    ServePictures({"video.png", "default.png", "listed.png", "must.png", "spare.png"});
    _setup.cdnUrl = _server.Url();
    _server.Serve(kAtlases, {Zip(SmallAtlases())});
  }

  static std::map<std::string, std::string> SmallAtlases() {
    std::map<std::string, std::string> entries;
    // One entry for every atlas that the app expects, since a package that lacks one is refused.
    // They hold no sprites, which keeps each visit quick.
    for (const auto& name : AssetDownloads::PackagedAtlases())
      entries[fmt::format("atlases/{}.json", name)] = R"({"pages": [], "sprites": {}})";
    return entries;
  }

  // The Korean picture is not among those served, because these tests run in English. An empty
  // English picture makes an entry that has nothing to show.
  json Popup(int kind, const std::string& target, const std::string& english_picture) const {
    return {{"kind", kind},
            {"pack", target},
            {"img_url", _server.Url("/")},
            {"img_kor", "ko.png"},
            {"img_eng", english_picture}};
  }

  void Visit(const std::string& app = kPizzaAppId) {
    ServeAnswer(kInfo, _answer);
    Launch(app, kLiteMainScene);
    // Ends at the start button or at an alert, so visits that are meant to fail come back as well.
    WaitUntil([] { return Shows("start_btn") || Shows("msg"); });
  }

  // A sound answer without pictures or popups, from which each test changes only what it is about.
  json _answer = json::parse(R"({
    "time": 1700000000,
    "status_info": {"ads": 0, "language": 3, "version_code": 0, "update_msg_kor": "새 버전", "update_msg_eng": "New",
                    "active": 1, "pause_msg_kor": "점검", "pause_msg_eng": "Back soon"},
    "youtube_info": {"youtube_key": "a/b", "youtube_kind": 0, "youtube_thumb": ""},
    "more_default": {"kind": 0, "action": "default", "icon": ""}, "more_list": [],
    "popup_period": 24, "popup_must_list": [], "popup_last_list": [], "review_period": 48})");
};

TEST_F(LiteMenu, ATapOnTheHostSaysTheNameOfTheDish) {
  for (const auto& [app, dish] : {std::pair{kPizzaAppId, "Pizza"}, {kUhmukUdongAppId, "UhmukUdong"}}) {
    Visit(app);
    // The first visit brings the review prompt, which would lie over the host.
    if (Shows(kReviewAlert)) PressBack();
    Hold(Find("Fleni")->WorldPosition(), 0.1s);
    EXPECT_TRUE(Shows(dish));
  }
}

TEST_F(LiteMenu, ItsPromotionsOpenWithoutAGateAndAreNotReported) {
  _answer["youtube_info"]["youtube_thumb"] = _server.Url("/video.png");
  _answer["more_default"]["icon"] = _server.Url("/default.png");
  _answer["more_list"] = {{{"kind", 1}, {"action", "listed"}, {"icon", _server.Url("/listed.png")}, {"package", "p"}}};
  // The first entry has no picture and is passed over, so the second is the one shown, and the
  // list of last resort is not used.
  _answer["popup_must_list"] = {Popup(1, "no picture", ""), Popup(2, "https://web.test/", "must.png")};
  _answer["popup_last_list"] = {Popup(1, "spare", "spare.png")};
  Visit(kUhmukUdongAppId);
  for (const char* tap : {"Layer", "icon", "thumb"}) Tap(tap);
  EXPECT_THAT(TakeOpened(), ElementsAre("https://web.test/", "https://store.test/store/apps/details?id=listed",
                                        "https://video.test/channel/a%2Fb"));
  // The full list of requests shows what was not asked for: neither the default icon, which the
  // listed one replaces, nor the spare popup, nor any report of the three taps.
  EXPECT_THAT(_server.Requests(), ElementsAre(fmt::format("GET {}", kAtlases), fmt::format("POST {} seq=145", kInfo),
                                              "GET /video.png", "GET /listed.png", "GET /must.png"));
}

TEST_F(LiteMenu, ThePopupAndTheReviewPromptKeepTheirPeriodsAcrossRuns) {
  _answer["popup_last_list"] = {Popup(1, "spare", "spare.png")};
  // Each number is added to the time of the run before. The popup shows at 0 and its 24 hours are
  // 86400 seconds, so at 86399 the review prompt takes its place. A run at the same time shows
  // neither, and one second later the popup is due again.
  const std::pair<int, std::string> runs[] = {{0, "Layer"}, {86'399, kReviewAlert}, {0, ""}, {1, "Layer"}};
  for (const auto& [later, prompt] : runs) {
    _answer["time"] = _answer["time"].get<int>() + later;
    Visit();
    // Both prompts are checked each time, so that one cannot appear along with the other.
    for (const std::string any : {"Layer", kReviewAlert}) EXPECT_EQ(Shows(any), any == prompt) << later;
    if (!prompt.empty()) PressBack();
  }
  EXPECT_EQ(Store().GetInt("PopupTime"), _answer["time"]);
  PressBack();
  Tap("네");
  EXPECT_TRUE(_world->HasQuit());
}

// A failed request still asks for a review, over its alert, and notes the answer at service time 0.
TEST_F(LiteMenu, MaintenanceUpdateAndFailureEachShowOneAlertThatQuits) {
  const json sound = _answer;
  struct Case {
    const char* patch;
    const char* alert;
    bool asksForAReview;
  };
  // The cases that do not ask come first. The store lasts from case to case, and once an answer is
  // noted the check for a missing "review_time" could no longer hold. The first case also asks for
  // an update, and maintenance wins.
  const Case cases[] = {
      {R"({"status_info": {"active": -1, "version_code": 2}})", "Back soon", false},
      {R"({"status_info": {"version_code": 2}})", "새 버전", false},
      {R"({"more_list": {}})", kNetworkAlert, true},
      {R"({"time": null})", kNetworkAlert, true},
  };
  for (const auto& [patch, alert, asks] : cases) {
    _answer = sound;
    // A merge patch changes only the keys it names, inside "status_info" too, and a null removes
    // its key. So the last two cases are an answer with an object in place of a list and one
    // without a time.
    _answer.merge_patch(json::parse(patch));
    Visit();
    EXPECT_FALSE(Shows("start_btn"));
    ASSERT_EQ(Shows(kReviewAlert), asks) << patch;
    if (asks) Tap("later");
    EXPECT_EQ(Store().GetInt("review_time", -1), asks ? 0 : -1);
    // Back must not close the alert: its button is the only way on.
    PressBack();
    ASSERT_TRUE(Shows(alert));
    Tap("left_btn");
    EXPECT_TRUE(_world->HasQuit());
  }
  // Of the four alerts only the one for an update opens the store page.
  EXPECT_THAT(TakeOpened(), ElementsAre(std::string("https://store.test/store/apps/details?id=") + kPizzaAppId));
}

TEST_F(LiteMenu, AnEndlessMessageLeavesTheAlertsButtonOnTheScreen) {
  _answer["status_info"]["active"] = -1;
  // Three ways to overflow: words that can wrap, bare line breaks, and text without any space. The
  // last piece has 4 bytes, so 750 of them reach the 3000.
  for (const std::string piece : {"word ", "\n", "x가"}) {
    std::string message;
    while (message.size() < 3000) message += piece;
    _answer["status_info"]["pause_msg_eng"] = message;
    Visit();
    Wait(0.5s);
    EXPECT_GT(MiddleOf("Confirm").y, 0) << piece;
  }
}

TEST_F(LiteMenu, ASecondRunTakesItsAtlasesFromTheCacheWithTheServerGone) {
  _server.Serve(kAtlases, {ReadWholeFile(Content::Folder() / "packages/atlas.zip").value()});
  for (int run = 0; run < 2; ++run) {
    // `Launch` and not `Visit`, which would set a service address and so add a request to the
    // count below.
    Launch(kPizzaAppId, kLiteMainScene);
    // A wrong atlas is put in on purpose, so the comparison of pixels passes only if the loaded
    // package replaces it.
    Util::getInstance()._atlasDict["CommonAtlas"] = Atlas::Load("MenuAtlas");
    WaitFor("start_btn");
    EXPECT_FALSE(Shows(kNetworkAlert));
    EXPECT_EQ(Util::getInstance()._atlasDict.size(), 16u);
    const Sprite panel = Util::getInstance()._atlasDict["CommonAtlas"]->Probe("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(Texture(panel).GetPixels().data, Texture(LoadSprite("CommonAtlas/panel")).GetPixels().data);
    _server.Stop();
  }
  // The count spans both runs: one download in the first, none in the second.
  EXPECT_EQ(_networkRequests, 1);
}

TEST_F(LiteMenu, AnIncompletePackageGetsTheFailureAlertAndIsNotCached) {
  auto entries = SmallAtlases();
  entries.erase("atlases/WashAtlas.json");
  _server.Serve(kAtlases, {Zip(entries)});
  Visit();
  // The menu opens in spite of the bad package, and the failure shows only when the game is to
  // start.
  Tap("start_btn");
  Wait(2s);
  ASSERT_TRUE(Shows(kNetworkAlert));
  // The settings are the only file left, so no part of the refused package was kept.
  EXPECT_THAT(_home.Files(), ElementsAre("data/store.com.mubra.dalomi.cook.pizza.json"));
  Tap("Confirm");
  EXPECT_TRUE(_world->HasQuit());
}

TEST_F(LiteMenu, SingleAssetsComeFromAPackageThatWasCachedAhead) {
  const std::string name = "EffectNarrationManager_Cake_en";
  const auto baked = ReadWholeFile(Content::Folder() / "templates/Prefab/SoundEffect" / (name + ".json"));
  _server.Serve("/sounds", {Zip({{"templates/" + name + ".json", baked.value()}})});
  const std::string url = _server.Url("/sounds");
  Visit();
  Util& util = Util::getInstance();
  const auto finish = [&](Routine routine) {
    const RoutineHandle running = util.StartRoutine(std::move(routine));
    // The handle turns false when the routine ends. The short sleep gives the network's thread
    // time to work between steps.
    for (; running; _world->Step()) std::this_thread::sleep_for(1ms);
  };
  finish(AssetDownloads::CoDownAndCache(url, 2));
  // The package is now stored under its address and version 2, and the loads below that use the
  // same pair have to find it there.
  _server.Stop();

  const auto before = util._effectNarrationManager;
  finish(AssetDownloads::DownAndSoundSaved(url, 2, "Cake"));
  EXPECT_TRUE(util._effectNarrationManager && util._effectNarrationManager != before);
  std::vector<bool> found;
  const auto note = [&](const auto& asset) { found.push_back(static_cast<bool>(asset)); };
  finish(AssetDownloads::LoadAssetBundle_Object(url, 2, name, note));
  finish(AssetDownloads::LoadAssetBundle_Object(url, 2, "absent", note));
  finish(AssetDownloads::LoadAssetBundle_Sprite(url, 2, "absent", note, "panel"));
  finish(
      AssetDownloads::LoadAssetBundle_Sprite("/zozuradare/AssetBundles/atlas/atlas", 0, "CommonAtlas", note, "panel"));
  // Four loads but three results: a missing object is reported as null, while a sprite whose atlas
  // is missing brings no call at all.
  EXPECT_THAT(found, ElementsAre(true, false, true));
}

TEST_F(LiteMenu, WebPicturesAreFetchedOnceAndFailuresAreNotRemembered) {
  Visit();
  std::vector<float> widths;
  const auto ask = [&](const std::string& url) {
    // The callback comes on failure too, with an empty sprite, noted here as width 0.
    DownloadSprite(url, [&](const Sprite& sprite) { widths.push_back(sprite ? sprite->Size().x : 0); });
    Wait(0.2s);
  };
  ask(_server.Url("/late.png"));
  ServePictures({"late.png"});
  ask(_server.Url("/late.png"));
  _server.Stop();
  ask(_server.Url("/late.png"));
  ask("");
  // The first request fails and is tried again once the picture is served. The third finds the
  // server gone and still gets the 300 wide picture, and an empty address fails without harm.
  EXPECT_THAT(widths, ElementsAre(0, 300, 300, 0));
}

TEST_F(LiteMenu, TheConnectionCheckAsksForHeadersOnly) {
  // Set before the visit, because the launch hands the setup to the app.
  _setup.connectionCheckUrl = _server.Url("/video.png");
  Visit();
  std::vector<bool> results;
  for (int check = 0; check < 2; ++check) {
    Util::getInstance().StartRoutine(
        AssetDownloads::CCheckInternetConnection([&](bool is_up) { results.push_back(is_up); }));
    Wait(0.1s);
    _server.Stop();
  }
  EXPECT_THAT(results, ElementsAre(true, false));
  // The second check finds no server and leaves no line, so the single HEAD belongs to the first.
  // A GET here would mean that the check had fetched the whole picture.
  EXPECT_THAT(RequestsTo("/video.png"), ElementsAre("HEAD /video.png"));
}

}  // namespace
}  // namespace dalomi
