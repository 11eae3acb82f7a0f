// The level grid of the running mini game: one cell per level, each marked by its level's state.
#include <gtest/gtest.h>

#include "../ScreensFixture.h"
#include "engine/ui/Text.h"
#include "screens/levellist/LevelListUI.h"
#include "screens/models/EconomyDataModel.h"

namespace velmo {
namespace {

using Logic::Global::UI::LevelListUI::LevelState;
using Logic::Global::UI::LevelListUI::LittleGameLevelCard;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;

class LevelGridTest : public test::ScreensTest {
 protected:
  // Installed before any test body runs, because the level count and the stored state key are
  // those of the running game.
  LevelGridTest() {
    ModelHooks::runningModule = [] { return RunningModule{.sceneName = "PackMaster", .isMiniGame = true}; };
  }
  // Which marks a cell shows: (b)ackground, (s)tar, (l)ock and the frame: (P)assed, (O)pen, (L)ocked.
  static std::string Marks(const LittleGameLevelCard& cell) {
    // Letters follow the order of the list below, so a passed cell reads "bsP", an open one "O"
    // and a locked one "lL".
    std::string marks;
    for (const auto& [name, mark] : {std::pair{"BG", 'b'},
                                     {"imgStar", 's'},
                                     {"imgLock", 'l'},
                                     {"imgBorderPassed", 'P'},
                                     {"imgBorderUnlocked", 'O'},
                                     {"imgBorderLocked", 'L'}})
      if (cell.GetNode().Find(name)->ActiveSelf()) marks += mark;
    return marks;
  }
};

TEST_F(LevelGridTest, AFreshGameOpensItsFirstLevelOnlyAndWinsMarkThePassedOnes) {
  const int count = MiniGameDataModel::CurGameTotalLevelCount();
  ASSERT_EQ(count, 70);
  {
    LevelListUI& grid = Open<LevelListUI>();
    const auto& cells = grid.mainAdapter->Cells();
    ASSERT_EQ(static_cast<int>(cells.size()), count);
    EXPECT_EQ(cells.front()->GetNode().Find("Text")->Get<Text>()->Shown(), "1");
    EXPECT_EQ(cells.back()->LevelIndex(), 69);
    EXPECT_EQ(Marks(*cells[0]), "O");
    EXPECT_EQ(Marks(*cells[1]), "lL");
    // The default of -1 would come back if nothing had been stored, so 1 proves the write.
    EXPECT_EQ(prefs.GetInt("PackMasterLevelState_0", -1), 1);  // reading level 0 stored it as open
    grid.OnClose();
    Play(0.4);
  }
  // Each round passes level i and opens the next, which the following round then overwrites as
  // passed. After five rounds levels 0 to 4 are passed, 5 is open and 6 is still locked.
  for (int i = 0; i < 5; ++i) {
    MiniGameDataModel::SetLevelState(i, LevelState::Passed);
    MiniGameDataModel::SetLevelState(i + 1, LevelState::UnLocked);
  }
  LevelListUI& grid = Open<LevelListUI>();
  const auto& cells = grid.mainAdapter->Cells();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Marks(*cells[static_cast<std::size_t>(i)]), "bsP") << i;
  EXPECT_EQ(Marks(*cells[5]), "O");
  EXPECT_EQ(Marks(*cells[6]), "lL");
}

TEST_F(LevelGridTest, ALockedLevelIsNotStartedAndAnOpenOneIsStartedForItsTicketCost) {
  using Logic::Global::EconomySystem::EconomyDataModel;
  const int tickets = EconomyDataModel::MiniGameTicketsCount();
  const int cost = EconomyDataModel::TicketsConfig().miniGameConsumeTicketsCount;
  std::vector<int> started;
  EventMgr::RegHandler(ToId(EGameLife::OnGameStart), EventHandler::Bind(this, "started", [&](const ArgTuple* t) {
                         // Collects the level index from the event, so the test sees which level
                         // started and how often.
                         started.push_back(t->Get<int>(0));
                       }));
  LevelListUI& grid = Open<LevelListUI>();
  // In a fresh game level 3 is locked, so the click must neither charge tickets nor send the start
  // event.
  grid.mainAdapter->Cells()[3]->OnClickBtnBody();
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), tickets);
  EXPECT_TRUE(started.empty());
  grid.mainAdapter->Cells()[0]->OnClickBtnBody();
  EXPECT_EQ(started, std::vector<int>{0});
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), tickets - cost);
  // Starting a level also closes the grid, which needs some time to go.
  Play(0.4);
  EXPECT_FALSE(IsOpen("LevelListUI"));
}

}  // namespace
}  // namespace velmo
