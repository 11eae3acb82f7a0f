#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Preferences.h"
#include "framework/config/ConfigModel.h"
#include "framework/data/PrefsFormat.h"

// How the progression models reach the save, the configuration and the calendar. Nothing is kept here: every
// read goes to the store, every write straight into it.
namespace velmo::models {

Preferences& Store();
const ConfigModel& Config();
// The configuration the models read, to be filled in at start-up.
ConfigModel& ConfigForNow();

bool GetBool(std::string_view key, bool fallback);
void SetBool(std::string_view key, bool value);
// An absent key, or a text that is not a date, gives `fallback`.
DateTime GetDate(std::string_view key, DateTime fallback = DateTime::MinValue());
void SetDate(std::string_view key, const DateTime& value);
// An absent key gives an empty list; a damaged one is logged and gives an empty list.
std::vector<int> GetIntArray(std::string_view key);
void SetIntArray(std::string_view key, const std::vector<int>& values);

// Now, on the player's clock.
DateTime Now();
// "MM/dd/yyyy" of today followed by `suffix`: two-digit month and day, "/" whatever the locale.
std::string TodayKey(std::string_view suffix);
// Whole days since 1970 of a date, the time of day left out.
std::int64_t DayNumber(const DateTime& t);

}  // namespace velmo::models
