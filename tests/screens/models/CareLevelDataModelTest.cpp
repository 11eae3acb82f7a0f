// Care-level unlocks by position of the configured order, the settings switches and the selection streak.
#include "screens/models/CareLevelDataModel.h"

#include <gmock/gmock.h>

#include "engine/LogCapture.h"
#include "screens/models/ModelsFixture.h"
#include "screens/models/QiPaoDataClass.h"
#include "screens/models/SetDataModel.h"

namespace velmo {
namespace {

using Logic::Global::UI::SetDataModel;
using CareLevelDataModel = Logic::Global::UI::HomePageUI::CareLevelDataModel;

// Checks that care levels are listed in the configured order, that unlocks are stored by position
// in that order and not by level number, and that settings and the streak persist. Finish puts a
// running module in place and calls UnlockNextLevel, which has to find the module's position and
// open the one after it. Restart begins a new session, so what is read after it shows what the
// save kept.
class CareLevelDataModelTest : public test::ModelsTest {
 protected:
  // The level list is built from the configuration by OnInit, so a test that changes CareGameOrder
  // has to call it again.
  CareLevelDataModelTest() { CareLevelDataModel::OnInit(); }
  // Finishing care level `number`, as the finish screen does.
  static void Finish(int number, bool care = true) {
    // Captures by value because the function stays installed in ModelHooks after Finish has
    // returned and its parameters are gone.
    ModelHooks::runningModule = [=] {
      return RunningModule{.sceneName = "Level" + std::to_string(number), .isCare = care, .roleIndex = number};
    };
    CareLevelDataModel::UnlockNextLevel();
  }
  static std::vector<int> Numbers() {
    std::vector<int> numbers;
    for (const auto& level : CareLevelDataModel::allLevelParam) numbers.push_back(level.moduleIndex);
    return numbers;
  }
};

TEST_F(CareLevelDataModelTest, LevelsFollowTheConfiguredOrderAndUnknownIdsAreSkipped) {
  EXPECT_THAT(Numbers(), testing::ElementsAre(2, 10, 5, 1, 4, 6, 3, 9, 7, 8, 11));
  const auto& dog = CareLevelDataModel::allLevelParam[0];
  EXPECT_EQ(dog.roleName, "ID_3");
  EXPECT_EQ(dog.roleInfo, "ID_4");
  EXPECT_EQ(dog.rolePictureIndex, 5);

  const test::LogCapture log;
  // Of these five entries, 0 and 12 are dropped with an error each, while the repeated 3 keeps
  // both its places, which leaves three levels.
  config().CareGameOrder = {11, 0, 3, 12, 3};
  CareLevelDataModel::OnInit();
  EXPECT_THAT(Numbers(), testing::ElementsAre(11, 3, 3));
  EXPECT_TRUE(log.HasError({"CareGameOrder", "0"}));
  EXPECT_TRUE(log.HasError({"CareGameOrder", "12"}));
}

TEST_F(CareLevelDataModelTest, APositionUnlocksOnceAndPositionZeroIsAlwaysOpen) {
  EXPECT_TRUE(CareLevelDataModel::GetLevelUnlockState(0));
  for (int i = 1; i < 11; ++i) EXPECT_FALSE(CareLevelDataModel::GetLevelUnlockState(i)) << i;
  EXPECT_EQ(CareLevelDataModel::TotalUnlockLevelNum(), 0);

  // Position 0 needs no unlock, so it is neither stored nor counted. Position 3 is set twice but
  // raises the total only once, giving 1.
  CareLevelDataModel::SetLevelUnlock(0);
  CareLevelDataModel::SetLevelUnlock(3);
  CareLevelDataModel::SetLevelUnlock(3);
  EXPECT_FALSE(prefs().HasKey("LevelUnlockState_0"));
  EXPECT_EQ(prefs().GetString("LevelUnlockState_3"), "1");
  EXPECT_EQ(prefs().GetString("TotalUnlockLevelNum"), "1");

  Restart(60);
  EXPECT_TRUE(CareLevelDataModel::GetLevelUnlockState(3));
  EXPECT_FALSE(CareLevelDataModel::GetLevelUnlockState(2));
  EXPECT_EQ(CareLevelDataModel::TotalUnlockLevelNum(), 1);
}

TEST_F(CareLevelDataModelTest, FinishingACareLevelUnlocksThePositionAfterIt) {
  Finish(2);  // position 0 of the default order
  EXPECT_TRUE(CareLevelDataModel::GetLevelUnlockState(1));
  Finish(11);  // the last position: the next one has no card, but is stored and counted
  EXPECT_EQ(prefs().GetString("LevelUnlockState_11"), "1");
  EXPECT_EQ(CareLevelDataModel::TotalUnlockLevelNum(), 2);

  // Level 5 stands at position 2, so a care module would have opened position 3. Neither this call
  // nor the one with no running module may change anything.
  Finish(5, false);  // not a care module
  ModelHooks::runningModule = nullptr;
  CareLevelDataModel::UnlockNextLevel();
  EXPECT_FALSE(CareLevelDataModel::GetLevelUnlockState(3));
  EXPECT_EQ(CareLevelDataModel::TotalUnlockLevelNum(), 2);

  config().CareGameOrder = {2, 10};
  CareLevelDataModel::OnInit();
  Finish(5);  // in no position: position 0, which is always open
  EXPECT_EQ(CareLevelDataModel::TotalUnlockLevelNum(), 2);
}

TEST_F(CareLevelDataModelTest, SwitchesAreOnUntilTurnedOffAndTheStreakSurvivesARestart) {
  EXPECT_TRUE(SetDataModel::BGMusicOn());
  EXPECT_TRUE(SetDataModel::AudioEffectOn());
  EXPECT_TRUE(SetDataModel::VibrateOn());
  // Leaves the switches in three different states: music stored as off, vibration stored as on
  // after being off, and sound effects never written. The last must read as on without a key in
  // the save.
  SetDataModel::BGMusicOn(false);
  SetDataModel::VibrateOn(false);
  SetDataModel::VibrateOn(true);

  QiPaoDataClass::curContinuousSelectionIncentive(2);

  Restart(60);
  EXPECT_EQ(prefs().GetString("BGMusicOn"), "0");
  EXPECT_FALSE(prefs().HasKey("AudioEffectOn"));
  EXPECT_EQ(prefs().GetString("VibrateOn"), "1");
  EXPECT_FALSE(SetDataModel::BGMusicOn());
  EXPECT_TRUE(SetDataModel::AudioEffectOn());
  prefs().SetInt("AudioEffectOn", 2);  // only 1 is on
  EXPECT_FALSE(SetDataModel::AudioEffectOn());
  EXPECT_EQ(prefs().GetString("curContinuousSelectionIncentive"), "2");
  QiPaoDataClass::curContinuousSelectionIncentive(0);  // leaving the care level
  EXPECT_EQ(QiPaoDataClass::curContinuousSelectionIncentive(), 0);
}

}  // namespace
}  // namespace velmo
