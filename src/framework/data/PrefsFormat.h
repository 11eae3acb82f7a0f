#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// A date and time as the player's clock shows it. The smallest one stands for "never".
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  static DateTime MinValue() { return {}; }
  // From seconds since 1970 and an offset from UTC.
  static DateTime FromUnix(std::int64_t seconds, int utcOffsetSeconds = 0);
  std::int64_t ToUnix(int utcOffsetSeconds = 0) const;
  auto operator<=>(const DateTime&) const = default;
};

// How values are written into the preferences store. These texts reach saved games, so they never change.
namespace prefs_format {

inline int FromBool(bool v) { return v ? 1 : 0; }
// True exactly when the stored integer is 1.
inline bool ToBool(int stored) { return stored == 1; }

// "1/31/2024 3:04:05 PM": month/day/year without leading zeros, 12-hour clock, whatever the locale.
std::string FormatDateTime(const DateTime& t);
std::optional<DateTime> ParseDateTime(std::string_view text);

// Base64 of a type byte 1 and each value as four little-endian bytes.
std::string EncodeIntArray(const std::vector<int>& values);
// Nothing, with a reason, for a text that is not such an array.
std::optional<std::vector<int>> DecodeIntArray(std::string_view text, std::string& error);

std::string Base64Encode(const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace prefs_format
}  // namespace velmo
