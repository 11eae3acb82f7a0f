// The star balance, the mini-game list and customer order, and a mini game's level progress in the save.
#include "screens/models/MiniGameDataModel.h"

#include <gmock/gmock.h>

#include "engine/LogCapture.h"
#include "framework/data/StarBalance.h"
#include "screens/models/ModelsFixture.h"

namespace velmo {
namespace {

using Logic::Global::UI::LevelListUI::LevelState;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;

// Covers the star balance, the configured game list and customer order, the level progress of the
// running mini game, and the counters. The model finds the running game through the runningModule
// hook, which Running sets, and builds its level keys from that game's scene name. Restart clears
// both this hook and the analytics one, so a test that needs level progress afterwards has to call
// Running again. Most checks compare the raw text in the save with what the model returns.
class MiniGameDataModelTest : public test::ModelsTest {
 protected:
  std::vector<std::string> userStar;  // values given to the analytics property

  MiniGameDataModelTest() {
    StarBalance::setUserProperty = [this](std::string_view name, std::string_view value) {
      if (name == "user_star") userStar.emplace_back(value);
    };
  }
  // Runs the mini game `scene`, playing level `levelIndex` as its own holder counts it.
  void Running(std::string scene, int levelIndex = 0) {
    // The arguments are captured by value because the hook is called long after Running has
    // returned.
    ModelHooks::runningModule = [scene, levelIndex] {
      return RunningModule{.sceneName = scene, .isMiniGame = true, .levelIndex = levelIndex};
    };
  }
  std::vector<std::string> ListedGames() const {
    std::vector<std::string> keys;
    for (const auto& game : MiniGameDataModel::AllGameParam) keys.push_back(game.moduleKey);
    return keys;
  }
};

TEST_F(MiniGameDataModelTest, EveryStarWriteIsClampedStoredAndAnnouncedEvenWhenUnchanged) {
  EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), 400);
  // The 400 is only a default handed back by the read; a player who has never gained or spent a
  // star has no entry in the save.
  EXPECT_FALSE(prefs().HasKey("CurTotalStarCount"));  // nothing stored until the first write

  const int& changed = Count(EPackMaster::OnChangedStarCount);
  const int& shown = Count(EGameUI::OpenStar);
  struct Case {
    int write, stored;
  };
  // -5 is stored as 0, the repeated 1099 is a write that changes nothing, and 1 is a drop. All
  // five must raise both events once each, so the counts end at 5.
  const Case cases[] = {{-5, 0}, {0, 0}, {1099, 1099}, {1099, 1099}, {1, 1}};
  int writes = 0;
  for (const auto& c : cases) {
    MiniGameDataModel::CurTotalStarCount(c.write);
    ++writes;
    EXPECT_EQ(prefs().GetString("CurTotalStarCount"), std::to_string(c.stored)) << "write " << c.write;
    EXPECT_EQ(changed, writes);
    EXPECT_EQ(shown, writes);
    EXPECT_EQ(userStar.back(), std::to_string(c.stored));
  }

  Restart(60);
  EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), 1);
}

TEST_F(MiniGameDataModelTest, TheListAndTheCustomersFollowTheConfiguredOrdersAndSkipUnknownIds) {
  MiniGameDataModel::OnInit();  // built-in orders
  EXPECT_THAT(ListedGames(), testing::ElementsAre("MakeUp", "diTan"));
  EXPECT_EQ(MiniGameDataModel::AllGameParam[0].gameName, "ID_165");
  EXPECT_EQ(MiniGameDataModel::roleList.size(), 10u);
  EXPECT_EQ(MiniGameDataModel::roleList.front(), "juese_15");
  EXPECT_EQ(MiniGameDataModel::roleList.back(), "juese_24");

  const test::LogCapture log;
  // Ids count from 1: 6 is diTan, 5 is MakeUp and 1 is PackMaster. 0 and 7 match no game and are
  // logged and skipped, while the repeated 1 is kept and lists PackMaster twice.
  config().MiniGameOrder = {6, 5, 0, 7, 1, 1};
  // Row 4 belongs to game id 5, MakeUp, and its entries are customer ids. Of 3, 11, 1 and 10 only
  // 11 is unknown, which leaves three customers in the configured order.
  config().MiniGameLevelOrder[4] = {3, 11, 1, 10};
  MiniGameDataModel::OnInit();
  EXPECT_THAT(ListedGames(), testing::ElementsAre("diTan", "MakeUp", "PackMaster", "PackMaster"));
  EXPECT_THAT(MiniGameDataModel::roleList, testing::ElementsAre("juese_11", "juese_15", "juese_24"));
  EXPECT_TRUE(log.HasError({"MiniGameOrder", "0"}));
  EXPECT_TRUE(log.HasError({"MiniGameOrder", "7"}));
  EXPECT_TRUE(log.HasError({"customer", "11"}));

  // Four rows leave indices 0 to 3, so MakeUp's row 4 and diTan's row 5 are both gone. The
  // customers go back from three to the built-in ten, and diTan counts 0 levels.
  config().MiniGameLevelOrder.resize(4);
  MiniGameDataModel::OnInit();
  EXPECT_EQ(MiniGameDataModel::roleList.size(), 10u);  // the customers keep their own order
  EXPECT_TRUE(log.HasError({"MiniGameLevelOrder", "makeup"}));
  EXPECT_EQ(MiniGameDataModel::GetModuleTotalLevelCount("diTan"), 0);
  EXPECT_EQ(MiniGameDataModel::GetModuleTotalLevelCount("nope"), 0);
  EXPECT_TRUE(log.HasError({"BaseModule.MiniGameId错误"}));
}

TEST_F(MiniGameDataModelTest, LevelsOpenOneAfterAnotherUnderTheGamesOwnKeys) {
  // A game's level total is the length of its row, and PackMaster with id 1 has row 0. Twenty
  // entries make levels 0 to 19.
  config().MiniGameLevelOrder[0].resize(20);
  Running("PackMaster");
  EXPECT_EQ(MiniGameDataModel::CurGameTotalLevelCount(), 20);

  // The order of these reads matters: a locked level is reported without storing anything, whereas
  // reading level 0 writes both its state and the unlock index.
  EXPECT_EQ(MiniGameDataModel::GetLevelState(5), LevelState::Locked);
  EXPECT_FALSE(prefs().HasKey("PackMasterLevelState_5"));
  EXPECT_FALSE(prefs().HasKey("PackMaster_CurUnlockLevelIndex"));
  EXPECT_EQ(MiniGameDataModel::GetLevelState(0), LevelState::UnLocked);  // open from the start, stored on first read
  EXPECT_EQ(prefs().GetString("PackMasterLevelState_0"), "1");
  EXPECT_EQ(prefs().GetString("PackMaster_CurUnlockLevelIndex"), "0");

  // Winning level i, as the mini-game module does it.
  const auto win = [](int i) {
    MiniGameDataModel::SetLevelState(i, LevelState::Passed);
    // Without this check, replaying level 0 would turn level 1 from Passed back to UnLocked.
    if (MiniGameDataModel::GetLevelState(i + 1) == LevelState::Locked)
      MiniGameDataModel::SetLevelState(i + 1, LevelState::UnLocked);
  };
  win(0);
  win(1);
  EXPECT_EQ(MiniGameDataModel::GetLevelState(0), LevelState::Passed);
  EXPECT_EQ(MiniGameDataModel::GetLevelState(2), LevelState::UnLocked);
  EXPECT_EQ(MiniGameDataModel::CurUnlockLevelIndex(), 2);
  win(0);  // a replay opens nothing new and does not move the index back
  EXPECT_EQ(MiniGameDataModel::CurUnlockLevelIndex(), 2);
  // Opening level 20 moves the index straight from 2 to 20, though the levels between were never
  // won: it follows the level opened and does not look for gaps.
  win(19);  // the last level opens the level after it, which does not exist
  EXPECT_EQ(prefs().GetString("PackMasterLevelState_20"), "1");
  EXPECT_EQ(MiniGameDataModel::CurUnlockLevelIndex(), 20);

  struct Case {
    int write, stored;
  };
  // The index is held between 0 and the level total, both included, so 25 becomes 20 and 20 itself
  // stays. The last write is the value expected again after the restart below.
  for (const Case c : {Case{25, 20}, Case{-3, 0}, Case{7, 7}, Case{20, 20}}) {
    MiniGameDataModel::CurUnlockLevelIndex(c.write);
    EXPECT_EQ(prefs().GetInt("PackMaster_CurUnlockLevelIndex"), c.stored) << "write " << c.write;
  }

  Running("BaleGame");  // another game has its own progress
  EXPECT_EQ(MiniGameDataModel::GetLevelState(2), LevelState::Locked);
  Restart(60);
  Running("PackMaster");
  EXPECT_EQ(MiniGameDataModel::GetLevelState(1), LevelState::Passed);
  EXPECT_EQ(MiniGameDataModel::CurUnlockLevelIndex(), 20);
}

TEST_F(MiniGameDataModelTest, WithoutARunningMiniGameTheLevelMembersLogAndStoreNothing) {
  // Running is not called here, so there is no scene name to build keys from. The keys checked are
  // those an empty name would give, which would mix the progress of different games.
  const test::LogCapture log;
  EXPECT_EQ(MiniGameDataModel::GetLevelState(0), LevelState::Locked);
  MiniGameDataModel::SetLevelState(3, LevelState::Passed);
  MiniGameDataModel::CurUnlockLevelIndex(2);
  EXPECT_FALSE(prefs().HasKey("LevelState_0"));
  EXPECT_FALSE(prefs().HasKey("LevelState_3"));
  EXPECT_FALSE(prefs().HasKey("_CurUnlockLevelIndex"));
  EXPECT_TRUE(log.HasError({"no mini game is running"}));
}

TEST_F(MiniGameDataModelTest, TheStarFlagIsStoredForTheLevelPlayedButNeverReadBack) {
  // The 3 at the end of the key is the level index reported by the running module, not one passed
  // to the setter.
  Running("MaoZhan", 3);
  MiniGameDataModel::CurLevelIsGetStar(true);
  EXPECT_EQ(prefs().GetString("MaoZhan_CurLevelIsGetStar_3"), "1");
  // The getter answers false although "1" has just been stored, so it cannot tell a caller whether
  // the level's star was taken.
  EXPECT_FALSE(MiniGameDataModel::CurLevelIsGetStar());
}

TEST_F(MiniGameDataModelTest, CountersKeepTheirKeysAndTheHintCountIsAnnounced) {
  const int& hints = Count(EPackMaster::OnChangedRemaindHintCount);
  MiniGameDataModel::CurPlayCount(MiniGameDataModel::CurPlayCount() + 1);
  MiniGameDataModel::CurPlayMiniGameCount(MiniGameDataModel::CurPlayMiniGameCount() + 2);
  MiniGameDataModel::CurRemindHintCount(3);
  MiniGameDataModel::IsEnterMiniGame(4);
  // Checked before the restart, which resets the event manager and with it the handler that
  // counts.
  EXPECT_EQ(hints, 1);
  Restart(60);
  EXPECT_EQ(prefs().GetString("CurPlayCount"), "1");
  EXPECT_EQ(prefs().GetString("CurPlayMiniGameCount"), "2");
  // The saved key spells Remaind where the member says Remind. Aligning the two would lose the
  // count in existing saves.
  EXPECT_EQ(prefs().GetString("CurRemaindHintCount"), "3");
  EXPECT_EQ(prefs().GetString("IsEnterMiniGameNum"), "4");
  EXPECT_EQ(MiniGameDataModel::CurRemindHintCount(), 3);
}

TEST_F(MiniGameDataModelTest, StarGrantsForAdsStartAgainFromTheLimitEachDay) {
  config().TicketsData.rewardAddStarTimesLimit = 5;
  // The date is part of the key, so nothing has to be reset at midnight: a new day has no entry
  // yet and reads as the configured limit.
  EXPECT_EQ(MiniGameDataModel::RemaindAddMiniGameStarNum(), 5);
  MiniGameDataModel::RemaindAddMiniGameStarNum(MiniGameDataModel::RemaindAddMiniGameStarNum() - 1);
  EXPECT_EQ(prefs().GetString("01/31/2024_RemaindAddMiniGameStarNumTimes"), "4");
  // The game starts at 15:04:05, and eight hours later it is 23:04:05 on the same date, so the 4
  // is found again.
  Restart(8 * 3600);  // still the 31st
  EXPECT_EQ(MiniGameDataModel::RemaindAddMiniGameStarNum(), 4);
  Restart(3 * test::kDay);  // February the 3rd: month and day padded
  EXPECT_EQ(MiniGameDataModel::RemaindAddMiniGameStarNum(), 5);
  MiniGameDataModel::RemaindAddMiniGameStarNum(0);
  EXPECT_EQ(prefs().GetString("02/03/2024_RemaindAddMiniGameStarNumTimes"), "0");
}

}  // namespace
}  // namespace velmo
