// Carpet progress and the carpet level's tool states in the save.
#include "screens/models/Level8DataModel.h"

#include "screens/models/ModelsFixture.h"

namespace velmo {
namespace {

using Logic::Level8::Level8DataModel;
using Logic::Level8::ToolUnlockState;

// Pins the carpet level's saved values: what an empty save reads as, and the key and text that the
// setters leave behind. The model's accessors are static and work on the current game's
// preferences, so the tests write through them, restart the game on the same folder and then look
// at the raw strings as well as the model's answers.
class Level8DataModelTest : public test::ModelsTest {};

TEST_F(Level8DataModelTest, ANewPlayerHasNoCarpetYetAndEveryToolPermanentlyUnlocked) {
  EXPECT_EQ(Level8DataModel::FinishCount(), -1);
  EXPECT_EQ(Level8DataModel::FinishCountMiniGame(), -1);
  EXPECT_EQ(Level8DataModel::CurDiTanUnlockLevelIndex(), 0);
  EXPECT_FALSE(Level8DataModel::MeansOfEntryDiTan());
  EXPECT_EQ(Level8DataModel::GetDiTanStateSave("1"), 0);
  EXPECT_EQ(Level8DataModel::GetToolIsUnLock("Level8_Icon_3"), ToolUnlockState::PermanentlyUnlock);
  ASSERT_EQ(Level8DataModel::diTanSerialNumber.size(), 11u);
  EXPECT_EQ(Level8DataModel::diTanSerialNumber.front(), "1");
  EXPECT_EQ(Level8DataModel::diTanSerialNumber.back(), "11");
}

TEST_F(Level8DataModelTest, ProgressIsStoredUnderItsKeysAndSurvivesARestart) {
  Level8DataModel::FinishCount(1);
  Level8DataModel::MeansOfEntryDiTan(true);
  Level8DataModel::SetDiTanStateSave("1", 2);
  Level8DataModel::SetDiTanStateSave("2", 1);
  Level8DataModel::CurDiTanUnlockLevelIndex(1);
  Level8DataModel::FinishCountMiniGame(2);
  Level8DataModel::SetToolUnlock("icon_2_true", ToolUnlockState::NotUnlocked);
  Level8DataModel::SetToolUnlock("icon_4", ToolUnlockState::TemporaryUnlock);

  // Restart runs one last frame, whose save phase commits, and then opens the same folder with a
  // new engine, so what follows is read from the save and not from memory.
  Restart(60);
  // Tool states are saved as numbers, 2 for NotUnlocked and 1 for TemporaryUnlock, so renumbering
  // the enum would change what existing saves mean.
  const std::pair<const char*, const char*> stored[] = {
      {"DiTanFinishCount", "1"},
      {"MeansOfEntryDiTan", "1"},
      {"DiTanStateSave_1", "2"},
      {"DiTanStateSave_2", "1"},
      {"diTan_CurUnlockLevelIndex", "1"},
      {"DiTanFinishCount_MiniGame", "2"},
      {"DiTanUnLockState_icon_2_true", "2"},
      {"DiTanUnLockState_icon_4", "1"},
  };
  for (const auto& [key, value] : stored) EXPECT_EQ(prefs().GetString(key), value) << key;
  EXPECT_TRUE(Level8DataModel::MeansOfEntryDiTan());
  EXPECT_EQ(Level8DataModel::GetToolIsUnLock("icon_4"), ToolUnlockState::TemporaryUnlock);
  Level8DataModel::MeansOfEntryDiTan(false);
  EXPECT_EQ(prefs().GetString("MeansOfEntryDiTan"), "0");
}

}  // namespace
}  // namespace velmo
