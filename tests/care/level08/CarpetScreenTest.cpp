// The carpet screen over its real layout: one card a carpet of the game, the eleventh gone with the switch off, and
// the last card's carpet then the last the game opens.
#include "care/level08/DiTanSelectUI.h"
#include "care/level08/Role8Controller.h"
#include "screens/game/GameScreensFixture.h"
#include "screens/models/Level8DataModel.h"

namespace velmo {
namespace {

using Logic::Level8::CarpetProgress;
using Logic::Level8::DiTanCard;
using Logic::Level8::DiTanSelectUI;
using Logic::Level8::Level8DataModel;

class CarpetScreenTest : public test::GameScreensTest {
 protected:
  // The numbers are the run's: a test that takes "11" away puts it back.
  ~CarpetScreenTest() override { Level8DataModel::diTanSerialNumber = numbers_; }

  std::vector<std::string> Cards() {
    UIMgr::Close("DiTanSelectUI");
    Frames(2);
    std::vector<DiTanCard*> cards;
    OpenScreen<DiTanSelectUI>().GetNode().GetAllInChildren(cards, false);
    std::vector<std::string> shown;
    for (const DiTanCard* card : cards)
      if (card->GetNode().ActiveInHierarchy()) shown.push_back(card->_roleName);
    return shown;
  }
  static int Carpets() { return static_cast<int>(ConfigMgr::Ins().ConfigModel.MiniGameLevelOrder[5].size()); }

 private:
  std::vector<std::string> numbers_ = Level8DataModel::diTanSerialNumber;
};

TEST_F(CarpetScreenTest, ElevenCardsAndElevenCarpetsWithTheSwitchOn) {
  ConfigMgr::Ins().ConfigModel.SDSwitch = 1;
  const std::vector<std::string> cards = Cards();
  ASSERT_EQ(cards.size(), 11u);
  EXPECT_EQ(cards.front(), "1");
  EXPECT_EQ(cards.back(), "11");
  EXPECT_EQ(Carpets(), 11);
}

TEST_F(CarpetScreenTest, WithTheSwitchOffTheTenthCarpetIsTheLast) {
  ConfigModel& config = ConfigMgr::Ins().ConfigModel;
  config = ConfigModel{};
  config.SDSwitch = 0;
  config.OnInit();
  const std::vector<std::string> cards = Cards();
  EXPECT_EQ(cards.size(), 10u);
  EXPECT_EQ(std::count(cards.begin(), cards.end(), "11"), 0);
  // The game counts as many carpets as the screen shows cards.
  EXPECT_EQ(Carpets(), 10);
  // Cleaning the tenth opens no eleventh and stays the one to continue with.
  for (int n = 1; n <= 10; ++n) CarpetProgress::Cleaned(n, Carpets());
  EXPECT_EQ(Level8DataModel::GetDiTanStateSave("11"), 0);
  EXPECT_EQ(Level8DataModel::FinishCountMiniGame(), 10);
  EXPECT_EQ(Level8DataModel::CurDiTanUnlockLevelIndex(), 10);
  // Built again in the same run, the screen still shows ten.
  EXPECT_EQ(Cards().size(), 10u);
}

// Carpet 1 is open to whoever has not played the carpet game yet; a care-level play (carpet 0) leaves a clean
// carpet 1 clean.
TEST_F(CarpetScreenTest, TheFirstCarpetIsOpenToANewPlayerAndStaysCleanOnceCleaned) {
  struct Case {
    int played, before, after;
  };
  for (const Case c : {Case{-1, 0, 1}, Case{0, 0, 1}, Case{0, 2, 2}, Case{-1, 2, 2}, Case{3, 0, 0}}) {
    Level8DataModel::FinishCount(c.played);
    Level8DataModel::SetDiTanStateSave("1", c.before);
    Cards();
    EXPECT_EQ(Level8DataModel::GetDiTanStateSave("1"), c.after) << c.played << " " << c.before;
  }
}

}  // namespace
}  // namespace velmo
