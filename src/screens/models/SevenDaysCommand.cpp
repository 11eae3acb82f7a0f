/*
 * Decides whether the sign-in panel opens by itself and asks ModelHooks to open it. Nothing is
 * stored here, so the once-a-day check takes effect only after LastOpenSigninDate has been
 * written.
 */
#include "screens/models/SevenDaysCommand.h"

#include "framework/data/TypedPrefs.h"
#include "framework/data/UserData.h"
#include "screens/models/ModelHooks.h"
#include "screens/models/ModelStore.h"
#include "screens/models/SevenDaysModel.h"

namespace velmo::AppendSystem::_7Days {
namespace {

// The very first launch was today.
bool FirstLaunchToday() { return models::DayNumber(UserData::FirstLoginTime()) == models::DayNumber(LocalNow()); }

void OpenPanel() {
  if (ModelHooks::openSevenDaysPanel) ModelHooks::openSevenDaysPanel();
}

}  // namespace

void SevenDaysCommand::FirstLevelSevenDayOpen() {
  const int nowlv = models::Store().GetInt("nowlv", 1);
  // With 3 configured, nowlv has to be exactly 4; at 5 the chance has passed.
  if (nowlv == models::Config().FirstLevelSevenDayOpen + 1 && FirstLaunchToday() &&
      !SevenDaysModel::Instance().TodaySevenDaysOpened())
    OpenPanel();
}

void SevenDaysCommand::OpenSevenDaysPanel() {
  const SevenDaysModel& model = SevenDaysModel::Instance();
  if (model.TodaySevenDaysOpened() || model.RewardDay() > 7) return;
  if (!FirstLaunchToday()) OpenPanel();
}

}  // namespace velmo::AppendSystem::_7Days
