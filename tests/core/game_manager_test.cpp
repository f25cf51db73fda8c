/*
 * Plays real scenes through DishRun, whose Child() waits, taps and presses the back key as a
 * player would, and checks openings, stage changes, pauses and endings. Lengths are taken as
 * differences of Time::Frame(), so they are exact to the step and do not depend on the speed of
 * the machine. The tests look at the outcome in the running game, in found objects and in the
 * state that scenes share through Util and MenuState. Most first play up to a given stage and only
 * then act.
 */
#include "core/app/menu_state.h"
#include "core/cards/cards.h"
#include "support/stage_play.h"

namespace dalomi {
namespace {

bool IsPaused() { return Util::getInstance().isPause; }
Obj EndingCard(int index) { return FindObject("Ending_Card(Clone)")->Child(index); }
std::string TrackName() { return Util::getInstance()._bgmManager->Owner()->Get<AudioSource>()->GetClip()->name; }

// Starts one short of the dish's stage count, so that a test of the ending need not play all the
// stages before it.
RunOptions EndingOf(const std::string& dish, const char* app = kPackageAppId) {
  return {.dish = dish, .from = FindPlan(dish)->StageCount() - 1, .appId = app};
}

TEST(Opening, LastsItsOwnTimeAndTakesNeitherEarlyTapsNorTheBackKey) {
  struct Case {
    const char* dish;
    const char* lang;
    Seconds length;
  };
  for (const Case& c : {Case{"Omurice", "en", 11.5s}, Case{"Omurice", "ko", 15.5s}, Case{"Croquette", "en", 14.5s},
                        Case{"Candy", "ko", 18s}}) {
    DishRun run({.dish = c.dish, .lang = c.lang});
    StepsUntil(run, [] { return static_cast<bool>(FindObject("Level_0")); });
    // Counting begins when the opening's panel appears, so the time taken to load the scene is
    // left out.
    const std::int64_t start = Time::Frame();
    EXPECT_EQ(TrackName(), "music_19");
    run.Child().Wait(1.5s);
    // Neither this tap nor the back key may shorten or stretch the opening, whose full length is
    // checked below: 11.5 s are 690 steps at 60 a second.
    run.Child().Tap(kDesignCentre);
    run.Child().BackKey();
    StepsUntil(run, [&] { return run.CurrentStage() == 1; });
    EXPECT_EQ(Time::Frame() - start, ToSteps(c.length)) << c.dish << " " << c.lang;
  }
}

TEST(Opening, ASingleDishAppPlaysItsOwnMusicRow) {
  DishRun run({.dish = "Pizza", .appId = kPizzaAppId});
  // Left set to another dish on purpose: the app's own identifier has to win over it. The expected
  // number is the dish's enum value plus one.
  MenuState::_foodKind = FoodKind::Jajangmyeon;
  run.GetWorld().LoadScene("Pizza");
  run.Child().Wait(1s);
  EXPECT_EQ(Util::getInstance()._gameNum, static_cast<int>(FoodKind::Pizza) + 1);
}

TEST(StageChange, BuildsAtFourSecondsHidesAtFiveAndTakesTouchesAtSevenWhateverThePause) {
  for (const int paused_steps : {0, 100}) {
    DishRun run({.dish = "Cake"});
    run.PlayUntil([&] { return run.CurrentStage() == 1 && run.HasStageEnded(); });
    // Moved forward by the steps to be spent in the pause, so the same three numbers hold with and
    // without it.
    const std::int64_t start = Time::Frame() + paused_steps;
    const auto frames_until = [&](const Player::Condition& condition) {
      StepsUntil(run, condition);
      return Time::Frame() - start;
    };
    if (paused_steps > 0) {
      run.Child().BackKey();
      // The first back key pauses and the second resumes, with 99 plain steps between them.
      run.Child().Step(paused_steps - 1);
      run.Child().BackKey();
    }
    const Obj old_panel = run.Game()._subPanel;
    // At 60 steps a second, 240, 300 and 420 are the 4, 5 and 7 seconds of the test's name. The
    // order matters: each wait goes on from where the one before stopped.
    EXPECT_EQ(frames_until([&] { return run.Game()._subPanel != old_panel; }), 240);
    EXPECT_EQ(frames_until([&] { return !old_panel->IsActive(); }), 300);
    EXPECT_EQ(frames_until([&] { return !run.Game()._skipped; }), 420);
    // The old panel was only hidden at 300, when its handle still worked. By now it is destroyed,
    // and a handle to a destroyed object tests false.
    EXPECT_FALSE(old_panel);
  }
}

TEST(StageChange, BurstsAtTheFrontOfTheCanvasCostTheSceneNoneOfItsOwnChildren) {
  DishRun run({.dish = "Cake"});
  run.PlayUntil([&] { return run.CurrentStage() == 1 && run.HasStageEnded(); });
  // Just short of the 4 s at which the next stage is built, so the bursts are on the canvas when
  // that happens. The wait after them ends at about 4.9 s, past the build.
  run.Child().Wait(3.9s);
  for (int i = 0; i < 3; ++i) run.Game().ShowRightParticle(kDesignCentre, true, false, 0, false);
  run.Child().Wait(1s);
  for (const char* own : {"CoverImage", "LodingImg", "BlingBling"})
    EXPECT_TRUE(run.Game().canvas->FindChild(own)) << own;
}

TEST(Pause, TheOptionButtonPausesAndNoGivesEachSkeletonItsOwnSpeedBack) {
  DishRun run(OnlyStage("Pasta", 1));
  run.PlayTo(1);
  // An unusual speed, so that resuming with a fixed default such as 1 would be noticed.
  run.Game()._mainCharacter->timeScale = 0.3F;
  run.Child().Tap(FindObject("Level_1")->Child(1)->position);
  ASSERT_TRUE(IsPaused());
  EXPECT_EQ(FindWithTag("Popup")->Child("Maintxt")->Get<Text>()->text, "Return to main menu?");
  run.Child().Tap(FindWithTag("Popup")->Child("no")->WorldPosition());
  EXPECT_FALSE(IsPaused() || FindWithTag("Popup"));
  EXPECT_EQ(run.Game()._mainCharacter->timeScale, 0.3F);
}

TEST(Pause, TheBackKeyCannotResumeADishThatIsBeingLeft) {
  DishRun run(OnlyStage("Pasta", 1));
  run.PlayTo(1);
  run.Child().BackKey();
  run.Child().Tap(FindWithTag("Popup")->Child("yes")->WorldPosition());
  // Would normally close the pause. Once "yes" is chosen the game has to stay paused until the
  // main scene has taken over.
  run.Child().BackKey();
  EXPECT_TRUE(IsPaused());
  run.Child().Wait(1s);
  EXPECT_EQ(run.GetWorld().SceneName(), kPackageMainScene);
}

TEST(Ending, FiveQuickTapsAfterRisottoLoadJajangmyeonOnceUnpausedAndWithItsOwnSounds) {
  DishRun run(EndingOf("Risotto"));
  run.PlayTo(7);
  run.Child().Wait(3.5s);
  run.Child().Tap({1100, 100});
  run.Child().Wait(1.5s);
  EXPECT_EQ(run.GetWorld().SceneName(), "Risotto") << "that tap came too early";
  // Five taps in a row may start only one change of scene. The back key after them must not leave
  // the next dish paused.
  for (int i = 0; i < 5; ++i) run.Child().Flick({1100, 100});
  run.Child().BackKey();
  run.Child().Wait(3.5s);
  EXPECT_EQ(run.GetWorld().SceneName(), "Jajangmyeon");
  EXPECT_EQ(MenuState::_foodKind, FoodKind::Jajangmyeon);
  EXPECT_FALSE(IsPaused());
  // A clip with an empty file name would mean that the new scene came up without its own
  // narration.
  EXPECT_FALSE(FindObject("narr_jajangmyeon_01_en")->Get<AudioSource>()->GetClip()->file.empty());
}

TEST(Ending, ASingleDishAppIgnoresTapsAndReturnsToItsMenuInItsOwnTime) {
  DishRun run(EndingOf("Pizza", kPizzaAppId));
  run.PlayTo(9);
  const std::int64_t start = Time::Frame();
  run.Child().Wait(5s);
  run.Child().Tap({1100, 100});
  StepsUntil(run, [&] { return run.GetWorld().SceneName() == kLiteMainScene; });
  // The tap at 5 s changes nothing: the menu comes after the full 20 s and one more step.
  EXPECT_EQ(Time::Frame() - start, ToSteps(20s) + 1);
}

TEST(Ending, OneCardAtATimeIsEnlargedForThreeSeconds) {
  using enum EndingCardObject::CardState;
  const auto state = [](int card) { return EndingCard(card)->Get<EndingCardObject>()->cardState; };
  DishRun run(EndingOf("Cake"));
  run.PlayTo(7);
  Player& child = run.Child();
  child.Wait(1.5s);
  // Noted while the card is at rest, both to tap it later and to check at the end that it has come
  // back.
  const Vec2 home = EndingCard(3)->WorldPosition();
  child.Tap(EndingCard(0)->WorldPosition());
  child.Tap(home);
  EXPECT_EQ(state(3), None) << "the first is still on its way";
  child.Wait(1s);
  EXPECT_EQ(EndingCard(0)->WorldPosition(), kDesignCentre);
  // One tap does two things here: it sends the enlarged card away and enlarges the one under the
  // finger.
  child.Tap(home);
  EXPECT_EQ(state(0), None);
  EXPECT_EQ(state(3), ScaleUp);
  child.Wait(3.5s);
  EXPECT_EQ(EndingCard(3)->WorldPosition(), home);
}

}  // namespace
}  // namespace dalomi
