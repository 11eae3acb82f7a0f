// The seven-day sign-in: when the panel opens by itself, what a claim stores, and the star count-up.
#include "engine/LogCapture.h"
#include "framework/data/TypedPrefs.h"
#include "framework/data/UserData.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelsFixture.h"
#include "screens/models/SevenDaysCommand.h"
#include "screens/models/SevenDaysModel.h"
#include "screens/models/StarCountUp.h"

namespace velmo {
namespace {

using AppendSystem::_7Days::SevenDaysCommand;
using AppendSystem::_7Days::SevenDaysModel;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;

class SevenDaysTest : public test::ModelsTest {
 protected:
  int opened = 0;
  void CountOpens() {
    opened = 0;
    ModelHooks::openSevenDaysPanel = [this] { ++opened; };
  }
  // The panel opening, as it records the day.
  static void PanelOpens() { SevenDaysModel::Instance().LastOpenSigninDate(SevenDaysModel::Today()); }
  // The store as start-up leaves it on the first launch.
  static void FirstLaunch() { UserData::FirstLoginTime(LocalNow()); }
  bool HubOpens() {
    CountOpens();
    SevenDaysCommand::Instance().OpenSevenDaysPanel();
    return opened == 1;
  }
  bool DecorationOpens(int nowlv) {
    prefs().SetInt("nowlv", nowlv);
    CountOpens();
    SevenDaysCommand::Instance().FirstLevelSevenDayOpen();
    return opened == 1;
  }
};

TEST_F(SevenDaysTest, OnTheFirstDayOnlyLeavingTheDecorationAtTheConfiguredLevelOpensThePanel) {
  FirstLaunch();
  EXPECT_FALSE(HubOpens());
  EXPECT_FALSE(DecorationOpens(2));
  EXPECT_TRUE(DecorationOpens(1));      // the built-in FirstLevelSevenDayOpen is 0
  config().FirstLevelSevenDayOpen = 1;  // as shipped
  EXPECT_FALSE(DecorationOpens(1));
  EXPECT_TRUE(DecorationOpens(2));
  PanelOpens();
  EXPECT_FALSE(DecorationOpens(2));  // once a day

  Restart(test::kDay);
  EXPECT_FALSE(DecorationOpens(2));  // no longer the first day
  EXPECT_TRUE(HubOpens());
  PanelOpens();
  EXPECT_FALSE(HubOpens());
  Restart(test::kDay);
  EXPECT_TRUE(HubOpens());
  SevenDaysModel::Instance().RewardDay(8);  // every day claimed
  EXPECT_FALSE(HubOpens());
}

TEST_F(SevenDaysTest, DaysAreCalendarDaysOfTheLocalClockAcrossMonthsAndYears) {
  struct Case {
    const char* lastOpened;
    std::int64_t now;  // UTC
    int offset;
    bool openedToday;
  };
  const Case cases[] = {
      {"2023-12-31", 1704065400, 3600, false},  // 2023-12-31 23:30 UTC is 2024-01-01 00:30 an hour east
      {"2023-12-31", 1704065400, -3600, true},  // and still the 31st an hour west
      {"2024-02-29", 1709251200, 0, false},     // 2024-03-01 00:00
      {"2024-02-29", 1709251199, 0, true},      // 2024-02-29 23:59:59
      {"2024-03-05", 1709251200, 0, true},      // a date after today: the clock was set back
      {"0001-01-01", test::kJan31, 0, false},   // never opened
  };
  for (const auto& c : cases) {
    Stop();
    Start(c.now, c.offset);
    SevenDaysModel::Instance().LastOpenSigninDate(c.lastOpened);
    EXPECT_EQ(SevenDaysModel::Instance().TodaySevenDaysOpened(), c.openedToday) << c.lastOpened << " " << c.now;
  }

  Stop();
  Start(1704065400, 3600);
  EXPECT_EQ(SevenDaysModel::Today(), "2024-01-01");
  prefs().SetString("FirstLoginTime", "12/31/2023 11:59:59 PM");
  EXPECT_TRUE(HubOpens());  // the first launch was yesterday
}

TEST_F(SevenDaysTest, ClaimsAndItemsAreStoredUnderTheirKeysAndSurviveARestart) {
  SevenDaysModel& model = SevenDaysModel::Instance();
  EXPECT_EQ(model.RewardDay(), 1);
  EXPECT_EQ(model.LastOpenSigninDate(), "0001-01-01");
  EXPECT_FALSE(model.GetDayBonus(3));
  PanelOpens();
  model.SetDayBonus(3);
  model.RewardDay(4);
  for (int i : {0, 1}) SevenDaysModel::SetToolUnlock(SevenDaysModel::DayRewards[static_cast<std::size_t>(i)]);

  Restart(60);
  EXPECT_EQ(prefs().GetString("TodaySevenDaysOpened"), "2024-01-31");
  EXPECT_EQ(prefs().GetString("3DayBonus"), "1");
  EXPECT_EQ(prefs().GetString("RewardDay"), "4");
  EXPECT_EQ(prefs().GetString("ToolUnLockState_SevenDays_5_yifu_3"), "1");
  EXPECT_TRUE(model.GetDayBonus(3));
  EXPECT_FALSE(model.GetDayBonus(4));
  EXPECT_TRUE(SevenDaysModel::GetToolUnlock("2_yifu_4"));
  EXPECT_FALSE(SevenDaysModel::GetToolUnlock("yifu_juese1_10"));
}

TEST_F(SevenDaysTest, AStoredDateThatIsNoDateIsLoggedAndCountsAsNotOpened) {
  const test::LogCapture log;
  SevenDaysModel::Instance().LastOpenSigninDate("31.01.2024");
  EXPECT_FALSE(SevenDaysModel::Instance().TodaySevenDaysOpened());
  EXPECT_TRUE(log.HasError({"31.01.2024"}));
}

TEST_F(SevenDaysTest, TheCountUpStoresTheRewardAtOnceAndTheCounterShowsItsGains) {
  const auto shown = [] { return MiniGameDataModel::ShownStarCount(); };
  MiniGameDataModel::CurTotalStarCount(1000);
  {
    StarCountUp up(300);
    EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), 1300);
    EXPECT_EQ(shown(), 1000);
    up.Step(0.5f);
    up.Step(120.7f);
    EXPECT_EQ(shown(), 1120);
    MiniGameDataModel::CurTotalStarCount(MiniGameDataModel::CurTotalStarCount() + 100);  // a reward meanwhile
    EXPECT_EQ(shown(), 1220);
    up.Step(100);  // a counter never runs back
    EXPECT_EQ(shown(), 1220);
    up.Step(300);
    EXPECT_EQ(shown(), 1400);
    up.Finish();
  }
  EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), 1400);
  EXPECT_EQ(shown(), 1400);

  {
    StarCountUp cut(50);
    cut.Step(20);
    EXPECT_EQ(shown(), 1420);
  }  // the panel closed during the count: the counter shows the rest
  EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), 1450);
  EXPECT_EQ(shown(), 1450);
  {
    StarCountUp never(70);
    EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), 1520);  // stored before the count began
  }
  EXPECT_EQ(shown(), 1520);
}

}  // namespace
}  // namespace velmo
