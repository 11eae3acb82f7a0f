// The mini-game base: game ids, the ticket a start costs, and what a won level unlocks.
#include "minigames/MiniGameBaseModule.h"

#include <gtest/gtest.h>

#include "screens/models/EconomyDataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelsFixture.h"

namespace velmo {
namespace {

using Logic::Global::EconomySystem::EconomyDataModel;
using Logic::Global::UI::LevelListUI::LevelState;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
using Logic::PackMaster::MiniGameBaseModule;

// The base with its win open to the test, standing for a game of the family.
struct Game : MiniGameBaseModule {
  // The scene name is enough to find the game's id and level count, so no module has to be loaded.
  explicit Game(const char* scene) { moduleAttribute = ModuleAttribute(scene, ModuleType::MiniGame); }
  // The argument is left empty, as the level that was won is taken from the running module that
  // `Playing` sets up.
  void Win() { OnGameWin({}); }
};

class MiniGameBaseModuleTest : public test::ModelsTest {
 protected:
  // Stands in for the module manager: each call replaces the running level. The hook keeps the
  // `scene` pointer and not a copy of the text, so pass a literal or something that outlives the
  // hook.
  void Playing(const char* scene, int levelIndex) {
    ModelHooks::runningModule = [scene, levelIndex] {
      return RunningModule{.sceneName = scene, .isMiniGame = true, .levelIndex = levelIndex};
    };
  }
};

TEST_F(MiniGameBaseModuleTest, IdsComeFromTheFixedTableAndLevelCountsFromTheConfiguredOrder) {
  const std::pair<const char*, int> ids[] = {{"PackMaster", 1}, {"StorageStory", 2}, {"BaleGame", 3},
                                             {"MaoZhan", 4},    {"MakeUp", 5},       {"diTan", 6}};
  for (const auto& [name, id] : ids) EXPECT_EQ(MiniGameBaseModule::GetGameID(name), id) << name;
  // Names match by exact case, and an unknown one throws instead of giving some default id.
  EXPECT_THROW(MiniGameBaseModule::GetGameID("packmaster"), std::invalid_argument);
  EXPECT_EQ(Game("PackMaster").LevelCount(), 70);
  EXPECT_EQ(Game("StorageStory").LevelCount(), 70);
  EXPECT_EQ(Game("BaleGame").LevelCount(), 100);
  EXPECT_EQ(Game("BaleGame").GetConfigLevelIndex(99), 99);
  Game care("Level2");
  // The constructor marks every `Game` as a mini-game, so the type is overwritten here. A care
  // module has no mini-game id, and asking for one throws.
  care.moduleAttribute = ModuleAttribute("Level2", ModuleType::Care);
  EXPECT_THROW((void)care.MiniGameId(), std::logic_error);
}

TEST_F(MiniGameBaseModuleTest, AStartSpendsItsCostDownToNothingAndIsRefusedWhenShort) {
  const int cost = EconomyDataModel::TicketsConfig().miniGameConsumeTicketsCount;
  // Exactly one start's worth, the edge case: a balance equal to the cost is enough and leaves 0.
  // The second start is then refused without taking the balance below zero.
  EconomyDataModel::MiniGameTicketsCount(cost);
  EXPECT_TRUE(MiniGameBaseModule::MiniGameEnterTicketsCheck("BaleGame"));
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 0);
  EXPECT_FALSE(MiniGameBaseModule::MiniGameEnterTicketsCheck("BaleGame"));
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 0);
}

TEST_F(MiniGameBaseModuleTest, AWonLevelIsPassedAndOpensTheNextOneUnlessItIsPassedAlready) {
  Game game("PackMaster");
  Playing("PackMaster", 3);
  // Winning level 3 opens level 4, which must not turn a level already passed back into a merely
  // unlocked one.
  MiniGameDataModel::SetLevelState(4, LevelState::Passed);
  game.Win();
  EXPECT_EQ(MiniGameDataModel::GetLevelState(3), LevelState::Passed);
  EXPECT_EQ(MiniGameDataModel::GetLevelState(4), LevelState::Passed);

  // The last level opens the index one past the end: the next visit clamps it and replays the last level.
  Playing("PackMaster", 69);
  game.Win();
  EXPECT_EQ(MiniGameDataModel::GetLevelState(69), LevelState::Passed);
  EXPECT_EQ(MiniGameDataModel::GetLevelState(70), LevelState::UnLocked);
  // With 70 levels the indexes run from 0 to 69, so this value is no level and must be clamped
  // before it is used as one.
  EXPECT_EQ(MiniGameDataModel::CurUnlockLevelIndex(), 70);
}

}  // namespace
}  // namespace velmo
