/*
 * Gives the progression models one way to the save, the configuration and the local calendar.
 */
#include "screens/models/ModelStore.h"

#include <fmt/format.h>

#include "framework/config/ConfigMgr.h"
#include "framework/data/TypedPrefs.h"

namespace velmo::models {

Preferences& Store() { return TypedPrefs::Store(); }

const ConfigModel& Config() { return ConfigMgr::Ins().ConfigModel; }

std::string TodayKey(std::string_view suffix) {
  const DateTime now = LocalNow();
  return fmt::format("{:02}/{:02}/{:04}{}", now.month, now.day, now.year, suffix);
}

std::int64_t DayNumber(const DateTime& t) {
  // Clearing the time makes 00:01 and 23:59 of one date give the same number.
  DateTime day = t;
  day.hour = day.minute = day.second = 0;
  return day.ToUnix() / 86400;
}

}  // namespace velmo::models
