#include "engine/services/settings_store.h"
#include "playthrough/dish_run.h"
#include "shell/device.h"
#include "shell/scenes.h"

namespace dalomi {
namespace {

using namespace testing;

// The apps as they are shipped, with no address set, from their first screen through whole dishes.
class WholeApp : public Device {
 protected:
  ~WholeApp() override { EXPECT_EQ(_networkRequests, 0); }

  // Returns when the scene after the dish has begun.
  void Cook(const std::string& dish, const std::string& language) {
    WaitForScene(dish);
    DishRun run(*_world);
    const DishReport& report = run.PlayThrough();
    ASSERT_TRUE(report.IsClean()) << report.Json();
    for (const StageReport& stage : report.stages) {
      for (const std::string& line : stage.narration) {
        EXPECT_TRUE(line.empty() || line.ends_with("_en") == (language == "en")) << line;
      }
    }
  }

  // The packaged answer asks for a review on the first visit of the first run only, and either answer leads nowhere.
  void CookSingleDish(const std::string& app, const std::string& dish, const std::string& answer) {
    Launch(app);
    ASSERT_EQ(_world->SceneName(), kSplashScene);
    Tap(answer);
    EXPECT_FALSE(Shows(kReviewAlert));
    EXPECT_EQ(Store().GetInt("review_time", -1), 0);
    Tap("start_btn");
    ASSERT_NO_FATAL_FAILURE(Cook(dish, "ko"));
    ASSERT_EQ(_world->SceneName(), kLiteMainScene);
    Tap("start_btn");
    WaitForScene(dish);

    Launch(app);
    WaitForScene(kLiteMainScene);
    WaitFor("start_btn");
    Wait(1s);
    EXPECT_FALSE(Shows(kReviewAlert));
    EXPECT_THAT(TakeOpened(), IsEmpty());
  }

  static constexpr char kReviewAlert[] = "If you leave us a review,\nthat means a lot to us.";
};

TEST_F(WholeApp, ThePackageGoesFromAFirstStartToTheLastDishAndOnToTheFirst) {
  Launch(kPackageAppId);
  for (const char* tap : {"serviceForm", "privacyForm", "OK"}) Tap(tap);
  WaitForScene(kPackageMainScene);
  WaitUntil([] { return !Shows("blindObj"); });
  for (int swipe = 0; swipe < 9; ++swipe) Drag({1000, 450}, {550, 450}, 0.3s);
  Wait(3s);
  Tap("dish_Risotto");

  ASSERT_NO_FATAL_FAILURE(Cook("Risotto", "en"));
  ASSERT_EQ(_world->SceneName(), "Jajangmyeon");
  ASSERT_NO_FATAL_FAILURE(Cook("Jajangmyeon", "en"));
  EXPECT_EQ(_world->SceneName(), "Candy");
}

TEST_F(WholeApp, ThePizzaAppCooksInKoreanAndReturnsToItsMenu) { CookSingleDish(kPizzaAppId, "Pizza", "sure"); }

TEST_F(WholeApp, TheUdonAppCooksInKoreanAndReturnsToItsMenu) {
  CookSingleDish(kUhmukUdongAppId, "UhmukUdong", "later");
}

}  // namespace
}  // namespace dalomi
