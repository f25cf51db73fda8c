/*
 * Writes settings to a file, reads them back through a second store and looks at what is left in
 * the folder, also when the file is damaged or cannot be written.
 */
#include "engine/services/settings_store.h"

#include <gmock/gmock.h>

#include "engine/services/files.h"
#include "support/scratch_folder.h"

namespace dalomi {
namespace {

TEST(SettingsStore, KeepsWhatWasSavedAndNothingLater) {
  const ScratchFolder folder;
  SettingsStore store(folder / "new/store.json");
  store.SetInt("number", -7);
  store.SetString("text", "한글 \"quoted\"\n");
  store.SetInt("deleted", 1);
  store.DeleteKey("deleted");
  ASSERT_TRUE(store.Save());
  store.SetInt("unsaved", 1);

  const SettingsStore again(folder / "new/store.json");
  EXPECT_EQ(again.GetInt("number"), -7);
  EXPECT_EQ(again.GetString("text"), "한글 \"quoted\"\n");
  // A value of another kind counts as missing, so the default comes back.
  EXPECT_EQ(again.GetInt("text", 5), 5);
  EXPECT_EQ(again.GetString("number", "default"), "default");
  EXPECT_FALSE(again.HasKey("deleted") || again.HasKey("unsaved"));
  // The save made the folder "new" itself and left no draft beside the file.
  EXPECT_THAT(folder.Files(), testing::ElementsAre("new/store.json"));
}

TEST(SettingsStore, SetsADamagedFileAside) {
  // The last of these is whole JSON but not an object, and counts as damaged too.
  for (const std::string damaged : {"", "{\"number\": 3", "[1]"}) {
    const ScratchFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "store.json", damaged));
    const SettingsStore store(folder / "store.json");
    EXPECT_EQ(store.GetInt("number", 9), 9);
    // Saving must not overwrite the damaged text, which is kept under a name of its own.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(ReadWholeFile(folder / "store.json.damaged"), damaged);
  }
}

TEST(SettingsStore, AFailedSaveSaysSoAndLeavesNoDraft) {
  const ScratchFolder folder;
  // A folder in the file's place makes the save fail.
  std::filesystem::create_directory(folder / "store.json");
  EXPECT_FALSE(SettingsStore(folder / "store.json").Save());
  EXPECT_THAT(folder.Files(), testing::IsEmpty());
}

}  // namespace
}  // namespace dalomi
