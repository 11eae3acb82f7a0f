#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/Preferences.h"
#include "framework/config/ConfigModel.h"
#include "framework/data/PrefsFormat.h"

// How the progression models reach the save, the configuration and the calendar. Nothing is kept here: every
// read goes to the store, every write straight into it.
namespace velmo::models {

Preferences& Store();
const ConfigModel& Config();

// "MM/dd/yyyy" of today followed by `suffix`: two-digit month and day, "/" whatever the locale.
std::string TodayKey(std::string_view suffix);
// Whole days since 1970 of a date, the time of day left out.
std::int64_t DayNumber(const DateTime& t);

}  // namespace velmo::models
