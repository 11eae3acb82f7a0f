/*
 * Keeps the sign-in's progress in the save and tells whether the panel has already opened today.
 * The opening date is stored as text, parsed back and compared by day number, so the time of day
 * plays no part. Claimed days and granted items are separate flags, and setting one does not
 * advance RewardDay.
 */
#include "screens/models/SevenDaysModel.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "framework/data/TypedPrefs.h"
#include "screens/models/ModelStore.h"

namespace velmo::AppendSystem::_7Days {
namespace {

constexpr std::string_view kOpenedKey = "TodaySevenDaysOpened";

std::string DateText(const DateTime& t) { return fmt::format("{:04}-{:02}-{:02}", t.year, t.month, t.day); }

std::optional<DateTime> ParseDate(std::string_view text) {
  DateTime t;
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (int* field : {&t.year, &t.month, &t.day}) {
    const auto [next, ec] = std::from_chars(p, end, *field);
    if (ec != std::errc()) return std::nullopt;
    p = next;
    // The dash has to be skipped by hand: from_chars would take it as a minus sign and read "-03"
    // as -3.
    if (field != &t.day) {
      if (p == end || *p != '-') return std::nullopt;
      ++p;
    }
  }
  if (p != end || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return std::nullopt;
  return t;
}

}  // namespace

std::string SevenDaysModel::LastOpenSigninDate() const {
  // The default is itself a valid date, so a new save parses without an error and counts as not
  // opened today.
  return models::Store().GetString(kOpenedKey, DateText(DateTime::MinValue()));
}

void SevenDaysModel::LastOpenSigninDate(std::string_view value) { models::Store().SetString(kOpenedKey, value); }

std::string SevenDaysModel::Today() { return DateText(LocalNow()); }

bool SevenDaysModel::TodaySevenDaysOpened() const {
  const std::string stored = LastOpenSigninDate();
  const auto last = ParseDate(stored);
  if (!last) {
    log::Error("TodaySevenDaysOpened: \"{}\" is not a date", stored);
    return false;
  }
  // Zero is today. If the clock was set back, stored day 100 against current day 98 gives -2,
  // which still counts as opened.
  return models::DayNumber(LocalNow()) - models::DayNumber(*last) <= 0;
}

// The day leads the key, as in "3DayBonus".
bool SevenDaysModel::GetDayBonus(int day) const { return TypedPrefs::GetBool(fmt::format("{}DayBonus", day), false); }
void SevenDaysModel::SetDayBonus(int day) { TypedPrefs::SetBool(fmt::format("{}DayBonus", day), true); }
int SevenDaysModel::RewardDay() const { return models::Store().GetInt("RewardDay", 1); }
void SevenDaysModel::RewardDay(int value) { models::Store().SetInt("RewardDay", value); }

void SevenDaysModel::SetToolUnlock(std::string_view name) {
  TypedPrefs::SetBool(fmt::format("ToolUnLockState_SevenDays_{}", name), true);
}

bool SevenDaysModel::GetToolUnlock(std::string_view name) {
  return TypedPrefs::GetBool(fmt::format("ToolUnLockState_SevenDays_{}", name), false);
}

}  // namespace velmo::AppendSystem::_7Days
