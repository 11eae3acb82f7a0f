#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Preferences.h"
#include "framework/data/PrefsFormat.h"

namespace velmo {

// Typed values in the game's save, in the stored forms of PrefsFormat: flags as 1 and 0, dates as text, integer
// arrays as base64. The save is the engine's `Preferences` subsystem.
class TypedPrefs {
 public:
  static Preferences& Store();

  // True exactly when the stored integer is 1; `defaultValue` when the key is absent.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value);

  // `defaultValue` when the key is absent or its text is not a date.
  static DateTime GetDateTime(std::string_view key, DateTime defaultValue = DateTime::MinValue());
  static void SetDateTime(std::string_view key, const DateTime& value);

  // `defaultLength` copies of `defaultValue` when the key is absent; empty, with an error logged, when the
  // stored text is not an array of integers.
  static std::vector<int> GetIntArray(std::string_view key, int defaultValue = 0, int defaultLength = 0);
  static void SetIntArray(std::string_view key, const std::vector<int>& values);
};

// The player's local date and time now, from the game's calendar.
DateTime LocalNow();

}  // namespace velmo
