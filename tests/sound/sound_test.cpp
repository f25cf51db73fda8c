/*
 * Plays effects, narration lines and music through the two sound managers and checks the objects,
 * states and clip names that result. An effect or a line becomes an object named after its clip
 * and tagged by its sort, which is how the tests find it; music instead changes the clip on one
 * track. Narration runs as a routine that some object has to host, and the music manager serves as
 * that host. Further tests go through the tables that give each dish its lines in both languages.
 */
#include "sound/bgm_manager.h"
#include "sound/effect_narration_manager.h"
#include "support/world_test.h"

namespace dalomi {
namespace {

using State = AudioSource::State;

class Sound : public WorldTest {
 protected:
  Sound() {
    RegisterComponent<EffectNarrationManager>("EffectNarrationManager");
    RegisterComponent<BGMManager>("BGMManager");
    sounds = Instantiate("Prefab/SoundEffect/EffectNarrationManager_Cake_en")->Get<EffectNarrationManager>();
    music = Instantiate("Prefab/etc/BgmManager")->Get<BGMManager>();
  }
  static Handle<AudioSource> Playing(std::string_view name) { return FindObject(name)->Get<AudioSource>(); }
  Handle<AudioSource> Track() const { return music->Owner()->Get<AudioSource>(); }
  std::string TrackName() const { return Track()->GetClip() ? Track()->GetClip()->name : ""; }

  Handle<EffectNarrationManager> sounds;
  Handle<BGMManager> music;
};

TEST_F(Sound, AnEffectIsNotDoubledUnlessAskedAndOnlyALoopOutlastsItsClip) {
  // One object for the first two calls, a second for the call that asks for doubling, a third for
  // the loop.
  sounds->PlayEffectSound("eff_card");
  sounds->PlayEffectSound("eff_card");
  EXPECT_EQ(FindAllWithTag(kEffectSoundTag).size(), 1U);
  sounds->PlayEffectSound("eff_card", true);
  sounds->PlayEffectSound("eff_6_1", false, true);
  EXPECT_EQ(FindAllWithTag(kEffectSoundTag).size(), 3U);
  Wait(sounds->EffectSoundGetLength("eff_card"));
  EXPECT_FALSE(FindObject("eff_card"));
  Wait(20s);
  EXPECT_EQ(Playing("eff_6_1")->GetState(), State::Playing);
  sounds->StopEffectSound("eff_6_1");
  Step();
  EXPECT_FALSE(FindWithTag(kEffectSoundTag));
}

TEST_F(Sound, APauseSparesTheButtonAndAResumeStartsAWaitingLineEarly) {
  sounds->PlayEffectSound(kButtonSound);
  sounds->PlayEffectSound("eff_card");
  // The line has its object from the start of its one-second delay, though it is not playing yet.
  music->StartRoutine(sounds->PlayCoroutineNarrationSound("narr_cake_02_en", "", "", 1s));
  sounds->PauseAllSound();
  EXPECT_EQ(Playing(kButtonSound)->GetState(), State::Playing);
  EXPECT_EQ(Playing("eff_card")->GetState(), State::Paused);
  EXPECT_EQ(Playing("narr_cake_02_en")->GetState(), State::Stopped);
  sounds->PlayAllSound();
  EXPECT_EQ(Playing("eff_card")->Starts(), 1);
  // Resuming has started the line once ahead of time. Its own delay still runs out and starts it
  // again, hence two starts, while the paused effect keeps its single one.
  Wait(1s);
  EXPECT_EQ(Playing("narr_cake_02_en")->Starts(), 2);
}

TEST_F(Sound, ALineFadesOutInFourteenPassesAndAnUnknownOneIsASecondOfSilence) {
  music->StartRoutine(sounds->PlayCoroutineNarrationSound("narr_cake_01_en", "", "", 0s));
  music->StartRoutine(sounds->PlayCoroutineNarrationSound("narr_pizza_01_en", "", "", 0s));
  music->StartRoutine(sounds->StopNarrationSound("narr_cake_01_en", false));
  EXPECT_TRUE(Playing("narr_pizza_01_en")->GetClip()->file.empty()) << "it is not in the cake's set";
  // The fading line keeps its object through 77 steps and loses it on the 78th; the silent one has
  // ended before that.
  Step(77);
  EXPECT_FALSE(FindObject("narr_pizza_01_en"));
  EXPECT_TRUE(FindObject("narr_cake_01_en"));
  Step();
  EXPECT_FALSE(FindObject("narr_cake_01_en"));
}

// Nothing cuts a line short, not even a pause in the middle of the next one.
TEST_F(Sound, ALineGoesOnUnderANewerOneOfAnyName) {
  // The repeated name is intended: unlike an effect, a line gets a new object even while its
  // namesake plays, so three are expected.
  for (const char* name : {"narr_cake_01_en", "narr_cake_02_en", "narr_cake_01_en"}) {
    music->StartRoutine(sounds->PlayCoroutineNarrationSound(name, "", "", 0s));
    Step(5);
  }
  sounds->PauseAllSound();
  Step(30);
  sounds->PlayAllSound();
  Step(30);
  const auto lines = FindAllWithTag(kNarrationSoundTag);
  ASSERT_EQ(lines.size(), 3U);
  for (const Obj line : lines) {
    EXPECT_EQ(line->Get<AudioSource>()->GetState(), State::Playing) << line->name;
    EXPECT_EQ(line->Get<AudioSource>()->Volume(), 1) << line->name;
  }
}

TEST_F(Sound, EveryLineOfEveryDishHasAClipInBothLanguages) {
  ASSERT_EQ(sounds->_narrStrList.size(), 30U);
  for (const auto& [dish, korean] : sounds->_narrStrList) {
    // Goes one past the last column, which NarrationLine has to bear. The loop in the next test
    // stops earlier, since it indexes the Korean row directly.
    for (int column = 0; column <= EffectNarrationManager::kNarrationColumns; ++column) {
      const std::string ko = sounds->NarrationLine(true, dish, column);
      const std::string en = sounds->NarrationLine(false, dish, column);
      EXPECT_TRUE(ko.empty() ? en.empty() : FindClip("narration_ko", ko) && FindClip("narration_en", en))
          << dish << " " << column;
    }
  }
}

TEST_F(Sound, TheTwoTablesHaveOneShapeAndTheirTellingCells) {
  struct Cell {
    const char* dish;
    int column;
    const char* ko;
    const char* en;
  };
  for (const auto& [dish, column, ko, en] : {
           Cell{"Cake", 0, "narr1_op", "narr_cake_01_en"},
           {"Cake", 22, "narr1_ed", "narr_cake_21_en"},
           {"Cake", 23, "", ""},
           {"Croquette", 34, "", ""},
           {"Croquette", 35, "101", "narr_croquette_15_en"},
           {"Mandu", 9, "", ""},
           {"Mandu", 30, "", ""},
           {"Hotdog", 18, "", ""},
           {"Sandwich", 20, "204", "narr_sandwich_9_en"},
           {"Pasta", 3, "narr_hamberger_tomato", "narr_hamburger_tomato_en"},
           {"Pasta", 11, "107", "narr_pasta_06_en"},
           {"Pasta", 16, "109", "narr_pasta_08_en"},
           {"BibimNoodle", 23, "107", "narr_coldspicynoodle_06_en"},
           {"TTeokbokki", 27, "220", "narr_gimbap_26_en"},
           {"Macarong", 21, "204", "narr_macaron_10_en"},
           {"FishBread", 33, "26400", "narr_fishshapedpastry_13_en"},
           // After its last frying, not the call for toppings that goes with "203".
           {"SpicyChicken", 26, "204", "narr_cake_18_en"},
           {"Zzambbong", 43, "", ""},
       }) {
    EXPECT_EQ(sounds->NarrationLine(true, dish, column), ko) << dish << " " << column;
    EXPECT_EQ(sounds->NarrationLine(false, dish, column), en) << dish << " " << column;
  }
  for (const auto& [dish, korean] : sounds->_narrStrList) {
    for (int column = 0; column < EffectNarrationManager::kNarrationColumns; ++column) {
      const std::string en = sounds->NarrationLine(false, dish, column);
      EXPECT_EQ(korean[column].empty(), en.empty()) << dish << " " << column;
      if (en == "narr_cake_17_en") {
        EXPECT_EQ(korean[column], "203") << dish << " " << column;
      }
    }
  }
}

TEST_F(Sound, MusicFadesFromTheOpeningTrackThenWalksItsRowAndStaysOnTheLastSlot) {
  constexpr int kJajangmyeon = 1;
  music->Setting(kJajangmyeon);
  music->PlayBgm(false, BGMManager::kNextSlot);
  Wait(1s);
  EXPECT_EQ(TrackName(), "music_19");
  EXPECT_EQ(Track()->Volume(), 1);
  // With true the old track is faded out first: it is still music_19 after 0.8 s, and by 2 s
  // music_5 plays at full volume.
  music->PlayBgm(true, 7);
  Wait(0.8s);
  EXPECT_EQ(TrackName(), "music_19");
  Wait(1.2s);
  EXPECT_EQ(TrackName(), "music_5");
  EXPECT_EQ(Track()->Volume(), 1);
  // With false the change is made within the call, so no wait is needed before the checks. Asking
  // for the next slot from the last one keeps the track and does not restart it.
  music->PlayBgm(false, 9);
  const int starts = Track()->Starts();
  music->PlayBgm(false, BGMManager::kNextSlot);
  EXPECT_EQ(TrackName(), "music_25");
  EXPECT_EQ(Track()->Starts(), starts);
}

}  // namespace
}  // namespace dalomi
