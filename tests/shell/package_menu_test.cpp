/*
 * Runs the package app's main menu against a loopback server and checks what it shows, which
 * requests it sends and which addresses it opens. The fixture keeps the service's answer as JSON;
 * a test edits it, and the next visit serves it and launches the app anew. Stored settings and
 * both clocks, the service's and the device's, carry over from one visit to the next within a
 * test, so the order of visits is part of what several tests check.
 */
#include "core/app/util.h"
#include "core/dish/dish_plan.h"
#include "engine/services/picture.h"
#include "engine/services/settings_store.h"
#include "shell/device.h"
#include "shell/scenes.h"
#include "support/sample_files.h"

namespace dalomi {
namespace {

using namespace testing;
using nlohmann::json;
using Manner = LoopbackServer::Answer::Manner;

constexpr char kInit[] = "/rpc/mobile/other/main/init/v2/";
constexpr char kNetworkAlert[] = "Network connection has failed.\nGame will be closed.";
constexpr char kReviewAlert[] = "If you leave us a review,\nthat means a lot to us.";
constexpr char kQuitAlert[] = "Are you sure to quit?";
constexpr char kLanguageAlert[] = "Do you want to change\nthe language to Korean?";
constexpr std::int64_t kHour = 3'600'000;

std::string Report(const std::string& topic, const std::string& details) {
  return fmt::format("POST /rpc/mobile/advertise/{} package={}&country=english&os=android&{}", topic, kPackageAppId,
                     details);
}

class PackageMenu : public Device {
 protected:
  PackageMenu() { ServePictures({"video.png", "more.png", "event.png", "a.png", "b.png"}); }

  // The ampersand in the package name makes a missing escape show up in the expected reports and
  // store links.
  json Popup(const std::string& name, int order) const {
    return {{"package", "app&" + name},  {"img_url", _server.Url("/")}, {"img", name + ".png"},
            {"img_text", "Try " + name}, {"view_order", order},         {"fix_date", 1}};
  }

  json Event(const std::string& name) const {
    return {{"tbl_key", name},
            {"event_name", name},
            {"interval", std::to_string(kHour)},
            {"event_link", "https://events.test/" + name},
            {"img_url", _server.Url("/event.png")},
            {"btn_text", "Join " + name},
            {"fix_date", "May"}};
  }

  // Starts a run and waits for the title to end.
  void Visit() {
    ServeAnswer(kInit, _answer);
    Launch(kPackageAppId, kPackageMainScene);
    Wait(5s);
  }

  // Moves the clock that popups go by. Events go by _deviceTime instead, which this leaves alone.
  void PassServiceTime(std::int64_t milliseconds) {
    _answer["time"] = _answer["time"].get<std::int64_t>() + milliseconds;
  }

  // With no events, no popups and a popup_period of -1, tests can tap the menu's buttons right
  // after a visit. Tests of prompts set the period to 24.
  json _answer = {
      {"time", 1'700'000'000'000},
      {"status_info",
       {{"use_banner", 1}, {"use_interstitial", 0}, {"language", "english"}, {"version_code", 0}, {"active", 1}}},
      {"youtube_info", {{"link", "https://video.test/clip"}, {"img", _server.Url("/video.png")}}},
      {"more_info", {{"package", "more apps"}, {"icon", _server.Url("/more.png")}}},
      {"event_info", json::array()},
      {"popup_period", -1},
      {"popup_list", json::array()},
      {"review_period", 48}};
};

TEST_F(PackageMenu, ScrollingStartsNoDishAndReachesTheLastAtEveryShape) {
  for (const Vec2 window : {Vec2{1280, 720}, Vec2{1600, 720}, Vec2{960, 720}}) {
    Visit();
    _world->screen.windowSize = window;
    Wait(0.1s);
    Drag(MiddleOf("Donuts"), MiddleOf("Donuts") + Vec2{0, 11}, 0.02s);
    for (int swipe = 0; swipe < 9; ++swipe) Drag({1000, 450}, {550, 450}, 0.3s);
    Wait(3s);
    ASSERT_EQ(_world->SceneName(), kPackageMainScene);
    // The last card's right edge must rest 5 to 35 units inside the visible area's edge, whatever
    // the window's shape.
    EXPECT_NEAR(Find("dish_Risotto")->GetVisual()->WorldBounds().max.x, _world->screen.VisibleWorld().max.x - 20, 15);
    // The second tap comes while the menu is still up and must not replace the first choice.
    Tap("Risotto");
    Tap("Croquettes");
    WaitUntil([&] { return _world->SceneName() != kPackageMainScene; });
    EXPECT_EQ(_world->SceneName(), "Risotto");
  }
}

TEST_F(PackageMenu, EveryCardStartsTheDishThatItShows) {
  Visit();
  const auto cards = Find("content")->Children();
  ASSERT_EQ(cards.size(), 30u);
  for (int dish = 0; dish < std::ssize(cards); ++dish) {
    EXPECT_EQ(SpriteOf(cards[dish])->name, fmt::format("dish_{}", PlanOf(static_cast<FoodKind>(dish)).name));
    EXPECT_TRUE(FindClip("effects", PlanOf(static_cast<FoodKind>(dish)).name));
  }
}

TEST_F(PackageMenu, ALanguageChangeReloadsTheMenuAndOutlastsTheRun) {
  Visit();
  for (const char* tap : {"settings", "한국어", "Yes"}) Tap(tap);
  WaitFor("title_ko");
  WaitFor("narr_trumel_loding");
  Wait(3.5s);
  EXPECT_TRUE(Shows("도넛"));
  PressBack();
  EXPECT_TRUE(Shows("정말 종료하시겠습니까?"));

  // The answer still says english, yet the stored choice wins. The reload asks the service again,
  // which gives three requests in two runs: english, then korean twice.
  Visit();
  EXPECT_EQ(Store().GetString("language"), "Kr");
  const std::string request = fmt::format("POST {} package_name={}&os=android&language=", kInit, kPackageAppId);
  EXPECT_THAT(RequestsTo(kInit), ElementsAre(request + "english", request + "korean", request + "korean"));
}

TEST_F(PackageMenu, TheGateOpensOnlyToTwoWholeSecondsOnItsColour) {
  Visit();
  Tap("thumb");
  const std::string right = GateColour();
  // Two holds of 1.9 s must not add up to 3.8 s, and neither the wrong colour for 5 s nor the
  // slider opens the gate.
  Hold(MiddleOf(right), 1.9s);
  Hold(MiddleOf(right), 1.9s);
  Hold(MiddleOf(right == "red" ? "green" : "red"), 5s);
  Drag(MiddleOf("slider"), MiddleOf("slider") + Vec2{260, 0}, 3s);
  ASSERT_TRUE(Shows("parentGate"));
  Hold({100, 100}, 0.1s);
  EXPECT_FALSE(Shows("parentGate"));
  EXPECT_THAT(TakeOpened(), IsEmpty());

  Tap("thumb");
  // The press begins on the right colour and then wanders for six seconds. It still counts, and
  // the address is opened once.
  Drag(MiddleOf(GateColour()), {900, 600}, 6s);
  EXPECT_THAT(TakeOpened(), ElementsAre("https://video.test/clip"));

  // The gate has to be passed and opened again, because a button left at its pressed scale by the
  // passing hold would show only then.
  Tap("thumb");
  PassGate();
  Tap("thumb");
  for (const Obj button : Find("btns")->Children()) EXPECT_EQ(button->scale, Vec2(1)) << "still looks pressed";
}

TEST_F(PackageMenu, AllFiveWaysOutPassTheGateOnceAndAreReported) {
  _answer.update({{"popup_period", 24}, {"event_info", {Event("fair")}}, {"popup_list", {Popup("a", 1)}}});
  _setup.policyUrl = "https://policy.test";
  Visit();
  const auto go = [&](const std::string& control, const std::string& address) {
    Tap(control);
    PassGate();
    EXPECT_THAT(TakeOpened(), ElementsAre(address));
  };
  go("Join fair", "https://events.test/fair");
  go("Go to Store", "https://store.test/store/apps/details?id=app%26a");
  go("thumb", "https://video.test/clip");
  go("icon", "https://store.test/store/apps/details?id=more%20apps");
  Tap("settings");
  go("Read", "https://policy.test/policy/en/privacy/");

  const std::string home = "&home=1&list=0&banner=0&popup=0";
  const std::string popup = "&home=0&list=0&banner=0&popup=1";
  // Seven reports come from three showings and four clicks; the policy link sends none. The order
  // in which they arrive is left open.
  EXPECT_THAT(RequestsTo("/rpc/mobile/advertise"),
              UnorderedElementsAre(
                  Report("show", "popup_package=" + home), Report("event", "event_name=fair&type=show"),
                  Report("event", "event_name=fair&type=click"), Report("show", "popup_package=app%26a" + popup),
                  Report("click", "click_package=app%26a" + popup), Report("click", "click_package=youtube" + home),
                  Report("click", "click_package=more%20apps" + home)));
}

TEST_F(PackageMenu, AnAddressThatIsNotHttpIsNotOpened) {
  _answer.update({{"popup_period", 24}, {"event_info", {Event("fair")}}});
  _answer["event_info"][0]["event_link"] = "file:///etc/passwd";
  _answer["youtube_info"]["link"] = "--new-window; rm -r ~";
  Visit();
  for (const char* control : {"Join fair", "thumb"}) {
    Tap(control);
    PassGate();
  }
  EXPECT_THAT(TakeOpened(), IsEmpty());
}

TEST_F(PackageMenu, TheBackKeyUnwindsEverythingInOrder) {
  _answer.update({{"popup_period", 24}, {"event_info", {Event("one"), Event("two")}}, {"popup_list", {Popup("a", 1)}}});
  Visit();
  const auto unwind = [&](const std::vector<std::string>& shown) {
    for (const std::string& top : shown) {
      ASSERT_TRUE(Shows(top)) << top;
      PressBack();
      ASSERT_FALSE(Shows(top)) << top;
    }
  };
  Tap("Join one");
  unwind({"parentGate", "Join one", "Join two", "Try a"});
  Tap("settings");
  Tap("Read");
  unwind({"parentGate"});
  Tap("한국어");
  unwind({kLanguageAlert, "Settings"});
  Tap("settings");
  Tap("close");
  // Back with nothing open raises the quit alert and a second back closes it, so back alone does
  // not quit; Yes does.
  PressBack();
  unwind({kQuitAlert});
  PressBack();
  EXPECT_FALSE(_world->HasQuit());
  Tap("Yes");
  EXPECT_TRUE(_world->HasQuit());
}

TEST_F(PackageMenu, LaunchPopupsTakeTurnsAndTheReviewPromptFillsTheGaps) {
  // Order 0 would put this one first, but it advertises the app that is running and is passed
  // over.
  json own = Popup("own", 0);
  own["package"] = kPackageAppId;
  _answer.update({{"popup_period", 24}, {"popup_list", {Popup("b", 2), own, Popup("a", 1)}}});
  // Milliseconds added before each run. Popup a shows at 0 h and b at 24 h; one millisecond short
  // of 48 h no popup is due and the review prompt steps in; at 48 h sharp b comes again. At 49 h
  // there is nothing to show.
  const std::pair<std::int64_t, std::string> runs[] = {
      {0, "Try a"}, {24 * kHour, "Try b"}, {24 * kHour - 1, kReviewAlert}, {1, "Try b"}, {kHour, ""}};
  for (const auto& [later, prompt] : runs) {
    PassServiceTime(later);
    Visit();
    for (const std::string any : {"Try a", "Try b", kReviewAlert}) EXPECT_EQ(Shows(any), any == prompt) << later;
    if (!prompt.empty()) PressBack();
  }
  EXPECT_THAT(RequestsTo("/b.png"), SizeIs(1));

  // A new fix_date on b starts the turns over with a, although the last popup was an hour ago.
  _answer["popup_list"][0]["fix_date"] = 2;
  Visit();
  EXPECT_TRUE(Shows("Try a"));

  PressBack();
  // A stored time that is not a number counts as due, so the next popup shows at once.
  Store().SetString("PopupTime", "yesterday");
  Visit();
  EXPECT_TRUE(Shows("Try b"));
}

TEST_F(PackageMenu, AnEventReturnsAfterItsIntervalOrWithANewDateAndOnlyOnTheFirstVisit) {
  _answer.update({{"popup_period", 24}, {"event_info", {Event("fair")}}});
  // The interval has to be exceeded: at one hour sharp the event stays away, one millisecond later
  // it is due, and that showing starts the hour afresh.
  for (const auto& [later, is_due] : {std::pair<std::int64_t, bool>{0, true}, {kHour, false}, {1, true}, {1, false}}) {
    _deviceTime += later;
    Visit();
    EXPECT_EQ(Shows("Join fair"), is_due) << later;
    EXPECT_EQ(Shows(kReviewAlert), !is_due);
  }
  _answer["event_info"][0]["fix_date"] = "June";
  _server.Serve("/event.png", {.status = 404});
  Visit();
  Tap("close");

  // Two hours make the event due again, but this is a return to the menu within the same run,
  // where neither prompts nor the title are repeated.
  _deviceTime += 2 * kHour;
  Tap("Donuts");
  WaitForScene("Donut");
  _world->LoadScene(kPackageMainScene);
  Wait(5s);
  EXPECT_FALSE(Shows("Join fair") || Shows(kReviewAlert) || Shows("IntroImg"));
}

TEST_F(PackageMenu, MaintenanceAndUpdatesLeaveOnlyTheWayOut) {
  _answer.erase("youtube_info");
  _answer["status_info"]["version_code"] = 1;
  // Both rounds carry the raised version_code, so the first also shows that maintenance takes
  // precedence over the update.
  for (const auto& [active, alert] :
       {std::pair{-1, "The app is currently under maintenance."}, {1, "Update the app to the latest version."}}) {
    _answer["status_info"]["active"] = active;
    Visit();
    PressBack();
    Tap("Bean Noodles");
    Wait(3s);
    ASSERT_TRUE(Shows(alert));
    Tap("Confirm");
    EXPECT_TRUE(_world->HasQuit());
  }
  EXPECT_THAT(TakeOpened(), ElementsAre(std::string("https://store.test/store/apps/details?id=") + kPackageAppId));
}

TEST_F(PackageMenu, EveryFailureOfTheServiceEndsInTheNetworkAlertWhileFramesGoOn) {
  // merge_patch treats null as a removal, so the review_period row below serves an answer without
  // that key.
  const auto patched = [&](const char* patch) {
    json answer = _answer;
    answer.merge_patch(json::parse(patch));
    return LoopbackServer::Answer{answer.dump()};
  };
  const auto expect_alert = [&] {
    Launch(kPackageAppId, kPackageMainScene);
    WaitFor(kNetworkAlert);
    Wait(5s);
    PressBack();
    Tap("Confirm");
    EXPECT_TRUE(_world->HasQuit());
  };
  _setup.serviceUrl = _server.Url();
  // The first two rows carry a good body, so only the status or the broken transfer can cause the
  // alert. 1e300 is valid JSON but does not fit a 64-bit integer.
  const LoopbackServer::Answer failures[] = {
      {.body = _answer.dump(), .status = 500},
      {.body = _answer.dump(), .manner = Manner::CutOff},
      {.manner = Manner::Endless},
      {"<html>"},
      {std::string(100'000, '[') + std::string(100'000, ']')},
      patched(R"({"review_period": null})"),
      patched(R"({"time": "noon"})"),
      patched(R"({"time": 1e300})"),
      patched(R"({"popup_list": [7]})"),
      patched(R"({"more_info": {"icon": 3}})"),
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.body.substr(0, 300));
    _server.Serve(kInit, failure);
    expect_alert();
  }

  _answersWithinAStep = false;
  _server.Serve(kInit, {.manner = Manner::Never});
  Launch(kPackageAppId, kPackageMainScene);
  Wait(0.1s);
  // A set keeps equal sprites once, so three entries mean that the spinner moved between the looks
  // while the request was still open.
  std::set<Sprite> spinner_frames;
  for (int look = 0; look < 3; ++look, Wait(0.35s)) spinner_frames.insert(SpriteOf(Find("LodingImg")->Child(0)));
  EXPECT_EQ(spinner_frames.size(), 3u);
  _setup.timeout = 200ms;
  expect_alert();
  _server.Stop();
  expect_alert();
}

TEST_F(PackageMenu, HostileNamesAndBadPicturesLeaveNoFileAndNoControl) {
  const std::string picture = RedPicture(8, 8);
  // The first five rows pair a good picture with an unusable name; the last three pair a usable
  // name with bad content, the final one being a single pixel too wide.
  const std::pair<std::string, LoopbackServer::Answer> icons[] = {
      {"/x.png/../../escaped.png", {picture}},
      {"/x.png?/../../escaped.png", {picture}},
      {"/x.png/inner", {picture}},
      {"/" + std::string(300, 'x') + ".png", {picture}},
      {"/x.jpg", {picture}},
      {"/x.png", {"<html>"}},
      {"/x.png", {.body = picture, .manner = Manner::CutOff}},
      {"/x.png", {RedPicture(kLargestPictureSide + 1, 1)}},
  };
  // Without this folder the first names would lead nowhere even if they were used.
  std::filesystem::create_directories(_setup.dataFolder / "x.png?");
  // Resolving the dots gives this path, so it is served as well; otherwise a failed download could
  // hide a name that was accepted.
  _server.Serve("/escaped.png", {picture});
  for (const auto& [path, answer] : icons) {
    _server.Serve(path.substr(0, path.find('?')), answer);
    _answer["more_info"]["icon"] = _server.Url(path);
    Visit();
    EXPECT_FALSE(Shows("more_obj")) << path;
    EXPECT_THAT(_home.Files(), ElementsAre("data/store.json", "data/video.png")) << path;
  }
  const float alone = MiddleOf("thumb").x;
  _answer["more_info"]["icon"] = _server.Url("/more.png");
  Visit();
  EXPECT_EQ(MiddleOf("thumb").x, alone - 130);
}

TEST_F(PackageMenu, FiftyOnePressesBringTheHiddenAnimation) {
  Visit();
  // The fifty short presses must bring nothing even after six seconds; the tap below is the
  // fifty-first.
  for (int press = 0; press < 50; ++press) Hold(MiddleOf("actor"), 0.05s);
  Wait(6s);
  EXPECT_FALSE(Shows("HIDDEN"));
  Tap("actor");
  Wait(9s);
  EXPECT_EQ(Find("HIDDEN")->position, (Vec2{840, 360}));
  Wait(5s);
  EXPECT_LT(Find("HIDDENACTOR")->GetVisual()->WorldBounds().max.x, -160);
}

}  // namespace
}  // namespace dalomi
