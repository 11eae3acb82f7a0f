#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"

namespace velmo::AppendSystem::_7Days {

// The seven-day sign-in in the save: the next day to claim, the days claimed, the items granted and the day the
// panel last opened.
class SevenDaysModel : public Brisk::Singleton<SevenDaysModel> {
 public:
  // The five items the sign-in grants, by their card icon names.
  static inline const std::vector<std::string> DayRewards{"2_yifu_4", "5_yifu_3", "zhuangrong_juese1_03",
                                                          "faxing_juese1_07", "yifu_juese1_10"};

  // The local date the panel last opened, "yyyy-MM-dd"; "0001-01-01" before it ever did.
  std::string LastOpenSigninDate() const;
  void LastOpenSigninDate(std::string_view value);
  // Today as LastOpenSigninDate stores it.
  static std::string Today();
  // The panel has opened today (or, by the stored date, later).
  bool TodaySevenDaysOpened() const;

  bool GetDayBonus(int day) const;
  void SetDayBonus(int day);
  // The next day to claim, 1 to 7; 8 once day 7 is claimed.
  int RewardDay() const;
  void RewardDay(int value);

  static void SetToolUnlock(std::string_view name);
  static bool GetToolUnlock(std::string_view name);
};

}  // namespace velmo::AppendSystem::_7Days
