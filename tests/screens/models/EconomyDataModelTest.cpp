// Tickets: the balance in the save, the refill for time away and while playing, and ad grants per day.
#include "screens/models/EconomyDataModel.h"

#include "engine/LogCapture.h"
#include "screens/models/ModelsFixture.h"

namespace velmo {
namespace {

using Logic::Global::EconomySystem::EconomyDataModel;

class EconomyDataModelTest : public test::ModelsTest {
 protected:
  // Leaves the game with `tickets` and comes back `away` seconds later.
  void ComeBack(int tickets, std::int64_t away) {
    EconomyDataModel::MiniGameTicketsCount(tickets);
    EconomyDataModel::SaveQuitTime();
    Restart(away);
    EconomyDataModel::OnInit();
  }
};

TEST_F(EconomyDataModelTest, AFreshGameHasTheMaximumWithoutStoringIt) {
  config().TicketsData.miniGameTicketsCountMax = 5;
  const int& changed = Count(EEconomySystem::OnMiniGameTicketsCountChanged);
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 5);
  EconomyDataModel::MiniGameTicketsCount(5);  // unchanged: neither stored nor announced
  EXPECT_FALSE(prefs().HasKey("MiniGameTicketsCount"));
  EconomyDataModel::MiniGameTicketsCount(-2);
  EXPECT_EQ(prefs().GetString("MiniGameTicketsCount"), "0");
  EXPECT_EQ(changed, 1);
}

TEST_F(EconomyDataModelTest, TimeAwayIsCreditedByWholeIntervalsUpToTheMaximum) {
  struct Case {
    int tickets;
    std::int64_t away;
    int after;
  };
  const Case cases[] = {
      {2, 600, 5},     // 600 / 180 = 3
      {0, 600, 3},     // the rest of the division is dropped
      {1, 179, 1},     // less than one interval
      {0, 100000, 5},  // capped at the maximum
      {2, -3600, 2},   // a clock set back takes nothing away
      {9, 1000, 9},    // above the maximum after an ad grant: no refill, nothing taken
  };
  for (const auto& c : cases) {
    ComeBack(c.tickets, c.away);
    EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), c.after) << c.tickets << " tickets, away " << c.away;
    EXPECT_EQ(EconomyDataModel::ResumeTicketsRemaindTime(), 180);
  }
}

TEST_F(EconomyDataModelTest, ACalendarShiftedBackDuringPlayTakesNoTicketsAway) {
  EconomyDataModel::MiniGameTicketsCount(3);
  EconomyDataModel::SaveQuitTime();
  calendar().Shift(-2 * test::kDay);
  EconomyDataModel::OnInit();
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 3);
}

TEST_F(EconomyDataModelTest, AnIntervalIsCreditedOnceEvenWhenTheGameEndsWithoutLosingFocus) {
  ComeBack(2, 600);
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 5);
  EXPECT_EQ(prefs().GetString("LastQuitGameTime"), "1/31/2024 3:14:05 PM");  // the start stored its own time

  EconomyDataModel::MiniGameTicketsCount(1);
  Restart(400);  // the game ended without losing focus
  EconomyDataModel::OnInit();
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 3);  // only the 400 s since the last start
}

TEST_F(EconomyDataModelTest, AFirstStartCreditsNothing) {
  EconomyDataModel::MiniGameTicketsCount(1);
  EconomyDataModel::OnInit();
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 1);
}

TEST_F(EconomyDataModelTest, WhilePlayingATicketIsAddedEachIntervalAndTheCountdownHoldsWhenFull) {
  config().TicketsData.miniGameTicketsResumeRate = 5;
  const int& counted = Count(EEconomySystem::OnChangedResumeTicketsRemaindTime);
  EconomyDataModel::OnInit();
  EXPECT_EQ(EconomyDataModel::ResumeTicketsRemaindTime(), 5);
  Play(3);
  EXPECT_EQ(EconomyDataModel::ResumeTicketsRemaindTime(), 5);  // full: it holds
  EXPECT_EQ(counted, 1);

  EconomyDataModel::MiniGameTicketsCount(3);  // two spent
  Play(1);
  EXPECT_EQ(EconomyDataModel::ResumeTicketsRemaindTime(), 4);
  Play(4);
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 4);
  EXPECT_EQ(EconomyDataModel::ResumeTicketsRemaindTime(), 5);
  Play(5);
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 5);
  Play(10);
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 5);
  EXPECT_EQ(EconomyDataModel::ResumeTicketsRemaindTime(), 5);

  Restart(60);
  EXPECT_EQ(prefs().GetString("MiniGameTicketsCount"), "5");
  EXPECT_EQ(EconomyDataModel::ResumeTicketsRemaindTime(), 5);  // in memory only: starts again at OnInit
}

TEST_F(EconomyDataModelTest, AZeroIntervalIsNeverDividedBy) {
  config().TicketsData.miniGameTicketsResumeRate = 0;
  const test::LogCapture log;
  ComeBack(1, 600);
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 1);
  EXPECT_TRUE(log.HasError({"miniGameTicketsResumeRate"}));
}

TEST_F(EconomyDataModelTest, AdGrantsAreLimitedPerDayAndMayGoAboveTheMaximum) {
  const TicketsData& t = EconomyDataModel::TicketsConfig();
  // The popup's grant, once the ad is watched.
  const auto grant = [&] {
    if (EconomyDataModel::RemaindAddMiniGameTicketsNum() <= 0) return false;
    EconomyDataModel::RemaindAddMiniGameTicketsNum(EconomyDataModel::RemaindAddMiniGameTicketsNum() - 1);
    EconomyDataModel::MiniGameTicketsCount(EconomyDataModel::MiniGameTicketsCount() + t.rewardAddMiniGameTicketsCount);
    return true;
  };
  EconomyDataModel::MiniGameTicketsCount(4);
  EXPECT_TRUE(grant());
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 9);
  EXPECT_TRUE(grant());
  EXPECT_FALSE(grant());
  EXPECT_EQ(prefs().GetString("01/31/2024_RemaindAddMiniGameTicketsNumTimes"), "0");

  Restart(9 * 3600);  // after midnight
  EXPECT_EQ(EconomyDataModel::RemaindAddMiniGameTicketsNum(), 2);
  EXPECT_TRUE(prefs().HasKey("01/31/2024_RemaindAddMiniGameTicketsNumTimes"));  // old days stay
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 14);
}

}  // namespace
}  // namespace velmo
