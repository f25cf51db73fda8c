/*
 * Walks the app through its menus, prompts and alerts and measures the touch controls at each
 * stop, once per window shape. `Visit` fixes the shape, `Start` launches a run with it, and
 * `Shoot` lets the screen settle, checks the controls and saves a picture if a folder was given.
 * All runs of one test share a data folder, so their order matters: consent, language and the
 * times of prompts carry over from earlier runs to later ones.
 */
#include <cstdlib>

#include "engine/platform/window.h"
#include "shell/device.h"
#include "shell/scenes.h"

namespace dalomi {
namespace {

using nlohmann::json;

constexpr char kInit[] = "/rpc/mobile/other/main/init/v2/";
constexpr char kInfo[] = "/apps/data/get_info_2019.php";
// In units of the world and not in pixels, so the same limit fits every window size.
constexpr float kSmallestControl = 90;
// An alert's buttons are 150 by 60, whatever the rest of the screen needs.
constexpr Vec2 kAlertButton{150, 60};

// Every screen around the dishes at four window shapes, each of whose controls must be large enough for a small finger.
// With GALLERY set to a folder it draws each screen there with the game's renderer, as
// `<width>x<height>/<number>_<screen>.png`, for judging by eye.
class Gallery : public Device {
 protected:
  void Visit(Vec2 size) {
    _size = size;
    _number = 0;
    if (const char* folder = std::getenv("GALLERY")) {
      _folder = std::filesystem::path(folder) / fmt::format("{}x{}", size.x, size.y);
      std::filesystem::create_directories(_folder);
      // Made once and kept for the later pictures. Without the variable there is no window, and
      // the size checks run all the same.
      if (!_window) _window.emplace(Window::Options{.size = size, .isOffscreen = true});
    }
  }

  void Start(const std::string& app, const std::string& scene = "") {
    Launch(app, scene);
    // Each launch makes a new world, so the size has to be set again every time. The launch itself
    // has already run one step by then.
    _world->screen.windowSize = _size;
  }

  // Fails for any control in view, short of a cover over the whole screen, that is less than 90 across, and for an
  // alert's button of another size than its own.
  void Shoot(const std::string& name) {
    Wait(0.6s);
    // Counted without a window too, so a number belongs to a stop in the walk.
    ++_number;
    const Rect seen = _world->screen.VisibleWorld();
    for (const auto handler : _world->Root().GetAll<PointerHandler>()) {
      const Obj control = handler->Owner();
      if (!handler->enabled || !control->IsActive() || !control->GetVisual()) continue;
      const Rect area = control->GetVisual()->WorldBounds();
      const Vec2 size = area.Size();
      // Only the horizontal position is compared, which leaves out the entries of a sideways list
      // that are scrolled out of view.
      const bool is_seen = area.max.x > seen.min.x && area.min.x < seen.max.x;
      const bool is_alert_button = control->name.ends_with("_btn") && control->Parent()->name == "Bg";
      // Alert buttons must match their own size to half a unit in both directions. For the others
      // the shorter side decides: 200 by 80 fails. A control as wide as the design is taken for a
      // cover and passes.
      const bool is_wrong = is_alert_button ? glm::any(glm::greaterThan(glm::abs(size - kAlertButton), Vec2(0.5F)))
                                            : size.x < kDesignSize.x && std::min(size.x, size.y) < kSmallestControl;
      if (is_seen && is_wrong)
        ADD_FAILURE() << fmt::format("{}: {} is {:.0f} by {:.0f}", name, control->name, size.x, size.y);
    }
    if (_window) _window->Capture(*_world).SavePng(_folder / fmt::format("{:02}_{}.png", _number, name));
  }

  json PackageAnswer() const {
    // In this notation a list of pairs that start with a string becomes an object. The entries of
    // "event_info" and "popup_list" therefore stand in one more pair of braces, which makes each
    // an array of one object.
    return {{"time", 1'700'000'000'000},
            {"status_info",
             {{"use_banner", 1}, {"use_interstitial", 0}, {"language", "english"}, {"version_code", 0}, {"active", 1}}},
            {"youtube_info", {{"link", "https://video.test/clip"}, {"img", _server.Url("/video.png")}}},
            {"more_info", {{"package", "more apps"}, {"icon", _server.Url("/more.png")}}},
            {"event_info",
             {{{"tbl_key", "fair"},
               {"event_name", "fair"},
               {"interval", "3600000"},
               {"event_link", "https://events.test/fair"},
               {"img_url", _server.Url("/event.png")},
               {"btn_text", "Join the fair"},
               {"fix_date", "May"}}}},
            {"popup_period", 24},
            {"popup_list",
             {{{"package", "app"},
               {"img_url", _server.Url("/")},
               {"img", "a.png"},
               {"img_text", "Try our bakery"},
               {"view_order", 1},
               {"fix_date", 1}}}},
            {"review_period", 48}};
  }

  // Here the time is in seconds, while the package's answer has milliseconds. The picture
  // addresses are filled in afterwards because they depend on the running server.
  json LiteAnswer() const {
    json answer = json::parse(R"({
      "time": 1700000000,
      "status_info": {"ads": 0, "language": 3, "version_code": 0, "update_msg_kor": "", "update_msg_eng": "",
                      "active": 1, "pause_msg_kor": "", "pause_msg_eng": ""},
      "youtube_info": {"youtube_key": "a/b", "youtube_kind": 0},
      "more_default": {"kind": 0, "action": "default"}, "more_list": [],
      "popup_period": 24, "popup_must_list": [], "review_period": 48})");
    answer["youtube_info"]["youtube_thumb"] = _server.Url("/video.png");
    answer["more_default"]["icon"] = _server.Url("/more.png");
    answer["popup_last_list"] = {
        {{"kind", 1}, {"pack", "spare"}, {"img_url", _server.Url("/")}, {"img_kor", "a.png"}, {"img_eng", "a.png"}}};
    return answer;
  }

  // The language only goes into the picture's name. What the alerts say follows the setting stored
  // by earlier runs, so the caller has to switch the app first.
  void ShootClosingAlerts(const std::string& language) {
    // An active value of -1 brings the maintenance alert. For the update alert the service is
    // active and asks for version 1.
    for (const auto& [active, version, alert] : {std::tuple{-1, 0, "maintenance"}, {1, 1, "update"}}) {
      json answer = PackageAnswer();
      answer["status_info"]["active"] = active;
      answer["status_info"]["version_code"] = version;
      ServeAnswer(kInit, answer);
      Start(kPackageAppId, kPackageMainScene);
      WaitFor("msg");
      Wait(5s);
      Shoot(fmt::format("{}_alert_{}", alert, language));
    }
  }

  std::optional<Window> _window;
  std::filesystem::path _folder;
  Vec2 _size = kDesignSize;
  int _number = 0;
};

// Two sizes of 16:9, then the wide 20:9 and the narrow 4:3, so both a stretched and a squeezed
// layout are seen.
const Vec2 kShapes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}};

class GalleryAtShape : public Gallery, public testing::WithParamInterface<Vec2> {};

TEST_P(GalleryAtShape, ShowsEveryScreenAroundTheDishes) {
  Visit(GetParam());
  ServePictures({"video.png", "more.png", "event.png", "a.png"});

  Start(kPackageAppId);
  Wait(1s);
  Shoot("intro_start");
  Wait(2s);
  Shoot("intro_middle");
  WaitForScene(kConsentScene);
  Shoot("consent");
  for (const char* tap : {"serviceForm", "privacyForm"}) Tap(tap);
  Shoot("consent_ticked");
  Tap("OK");
  WaitForScene(kPackageMainScene);
  // The menu is ready for the finger once this object is gone.
  WaitUntil([] { return !Shows("blindObj"); });
  Wait(4s);
  Shoot("menu");
  // Each swipe pulls the list 450 to the left. Four show its middle, and six more bring it to its
  // end.
  for (int swipe = 0; swipe < 4; ++swipe) Drag({1000, 450}, {550, 450}, 0.3s);
  Wait(2s);
  Shoot("menu_scrolled");
  for (int swipe = 0; swipe < 6; ++swipe) Drag({1000, 450}, {550, 450}, 0.3s);
  Wait(2s);
  Shoot("menu_end");
  Tap("settings");
  Shoot("settings");
  Tap("한국어");
  Shoot("language_alert");
  // Back closes one layer at a time: first the language alert, then the settings. With nothing
  // left to close, the third press asks whether to quit, and the one after the picture takes that
  // question away.
  PressBack();
  PressBack();
  PressBack();
  Shoot("quit_alert");
  PressBack();
  Tap("dish_Risotto");
  WaitForScene("Risotto");
  Wait(6s);
  Shoot("dish_with_its_home_button");
  // The opening cannot be paused.
  for (int tries = 0; tries < 30 && !Shows("Maintxt"); ++tries) {
    PressBack();
    Wait(1s);
  }
  Shoot("pause");

  // From here on in Korean.
  Tap("yes");
  WaitForScene(kPackageMainScene);
  WaitUntil([] { return !Shows("blindObj"); });
  for (const char* tap : {"settings", "한국어", "Yes"}) Tap(tap);
  WaitFor("title_ko");
  WaitUntil([] { return !Shows("IntroImg"); });
  Wait(2s);
  Shoot("menu_ko");
  Tap("settings");
  Shoot("settings_ko");
  PressBack();
  PressBack();
  Shoot("quit_alert_ko");
  PressBack();
  // A new run straight into the consent scene: the language chosen above was stored and is used
  // here.
  Start(kPackageAppId, kConsentScene);
  Shoot("consent_ko");
  for (const char* tap : {"serviceForm", "privacyForm"}) Tap(tap);
  Shoot("consent_ko_ticked");

  ServeAnswer(kInit, PackageAnswer());
  Start(kPackageAppId, kPackageMainScene);
  // This answer brings an event and a popup. They lie over the promotions, and each press of back
  // uncovers the next.
  Wait(5s);
  Shoot("event");
  PressBack();
  Shoot("launch_popup");
  PressBack();
  Shoot("promotions");
  Tap("thumb");
  Shoot("parent_gate");
  PressBack();

  // The same answer with the same service time: the popup has had its turn in the run before and
  // its period has not passed, so the review prompt comes up instead.
  Start(kPackageAppId, kPackageMainScene);
  Wait(1.5s);
  Shoot("title");
  Wait(3s);
  Shoot("review");

  // Nothing is served under this prefix, so the app's request fails and its network alert appears.
  _setup.serviceUrl = _server.Url("/gone");
  _server.Serve(kInit, {.status = 500});
  Start(kPackageAppId, kPackageMainScene);
  WaitFor("msg");
  Wait(5s);
  Shoot("network_alert");

  _setup.serviceUrl = "";
  for (const char* app : {kPizzaAppId, kUhmukUdongAppId}) {
    // The part after the last dot of the app's id, which gives picture names such as "pizza_menu".
    const std::string name = std::string(app).substr(std::string(app).rfind('.') + 1);
    Start(app);
    Wait(1.5s);
    Shoot(name + "_splash");
    WaitForScene(kLiteMainScene);
    WaitFor("start_btn");
    Wait(3s);
    // The first of the two asks for a review, and its answer holds for the other, which shares the data folder.
    if (app == kPizzaAppId) {
      Shoot(name + "_review");
      Tap("나중에요");
    }
    Shoot(name + "_menu");
  }

  ServeAnswer(kInfo, LiteAnswer());
  Start(kUhmukUdongAppId, kLiteMainScene);
  WaitFor("Layer");
  Shoot("UhmukUdong_launch_popup");
  PressBack();
  Shoot("UhmukUdong_promotions");

  // The alerts that leave only the way out, in Korean, then in English.
  ShootClosingAlerts("ko");
  _setup.serviceUrl = "";
  // The language can only be changed from a working menu, which the closing alerts do not let
  // through, so this run comes between the two sets.
  Start(kPackageAppId, kPackageMainScene);
  WaitUntil([] { return !Shows("blindObj"); });
  for (const char* tap : {"settings", "English"}) Tap(tap);
  Shoot("language_alert_ko");
  Tap("네");
  WaitFor("title_en");
  ShootClosingAlerts("en");

  _setup.serviceUrl = "";
  _setup.cdnUrl = _server.Url();
  // The menu still opens when the atlases cannot be fetched; the alert comes only after the tap on
  // start.
  _server.Serve("/zozuradare/AssetBundles/atlas/atlas", {.status = 500});
  Start(kPizzaAppId, kLiteMainScene);
  WaitFor("start_btn");
  Tap("start_btn");
  WaitFor("msg");
  Shoot("download_failure_alert");
}

// Each shape names its test, as in "1280x720". Test names allow only letters, digits and
// underscores, so the sizes must be whole numbers.
INSTANTIATE_TEST_SUITE_P(Shapes, GalleryAtShape, testing::ValuesIn(kShapes),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace dalomi
