/*
 * Turns dates and integer lists into the texts kept in the store and back. Dates go through a day
 * count: FromUnix splits the shifted seconds into days and a time of day, and ToUnix reverses that
 * when given the same offset. Integer lists become bytes first and then base64 text; decoding
 * undoes the two layers in reverse and refuses a malformed text instead of repairing it. Nothing
 * here keeps state, so the calls can come in any order.
 */
#include "framework/data/PrefsFormat.h"

#include <fmt/format.h>

#include <charconv>

namespace velmo {
namespace {

// Days from 1970-01-01 to a civil date, and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so the leap day is the last day of its year and the month lengths
  // need no leap case. January and February count to the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day count from 0000-03-01 to 1970-01-01, so 1970-01-01 gives 4 * 146097 + 135080
  // - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  // Division truncates toward zero; taking off 146096 makes it round down for negative days, which
  // keeps doe within 0 to 146096.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool ReadInt(std::string_view& s, int& out, char stop) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc()) return false;
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  if (stop) {
    if (s.empty() || s.front() != stop) return false;
    s.remove_prefix(1);
  }
  return true;
}

}  // namespace

DateTime DateTime::FromUnix(std::int64_t seconds, int utcOffsetSeconds) {
  const std::int64_t local = seconds + utcOffsetSeconds;
  std::int64_t days = local / 86400;
  std::int64_t rest = local % 86400;
  // Before 1970 the remainder can be negative: -1 gives day 0 and rest -1, corrected to day -1 and
  // 86399, which is 12/31/1969 23:59:59.
  if (rest < 0) rest += 86400, --days;
  DateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

std::int64_t DateTime::ToUnix(int utcOffsetSeconds) const {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
         minute * 60 + second - utcOffsetSeconds;
}

namespace prefs_format {

std::string FormatDateTime(const DateTime& t) {
  const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", t.month, t.day, t.year, h12, t.minute, t.second,
                     t.hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> ParseDateTime(std::string_view s) {
  DateTime t;
  int h12 = 0;
  if (!ReadInt(s, t.month, '/') || !ReadInt(s, t.day, '/') || !ReadInt(s, t.year, ' ') || !ReadInt(s, h12, ':') ||
      !ReadInt(s, t.minute, ':') || !ReadInt(s, t.second, ' '))
    return std::nullopt;
  if (s != "AM" && s != "PM") return std::nullopt;
  // ReadInt accepts a minus sign, so the lower bounds are needed as well as the upper ones.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || h12 < 1 || h12 > 12 || t.minute > 59 || t.second > 59 ||
      t.minute < 0 || t.second < 0 || t.year < 1)
    return std::nullopt;
  // 12 % 12 is 0, so 12 AM becomes hour 0, 12 PM hour 12 and 3 PM hour 15.
  t.hour = h12 % 12 + (s == "PM" ? 12 : 0);
  return t;
}

std::string Base64Encode(const std::vector<std::uint8_t>& b) {
  std::string out;
  for (std::size_t i = 0; i < b.size(); i += 3) {
    // Bytes past the end count as zero and show up as padding below: a lone byte 1 gives n = 65536
    // and the text AQ==.
    const unsigned n = (b[i] << 16) | (i + 1 < b.size() ? b[i + 1] << 8 : 0) | (i + 2 < b.size() ? b[i + 2] : 0);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < b.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < b.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    unsigned n = 0;
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      unsigned v = 0;
      // Padding counts only in the last two places of the last group; once it has begun, a letter
      // after it fails, as in AB=C.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        ++pad;
      } else if (const char* at = std::char_traits<char>::find(kAlphabet, 64, c); at && !pad) {
        v = static_cast<unsigned>(at - kAlphabet);
      } else {
        return std::nullopt;
      }
      n = (n << 6) | v;
    }
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
  }
  return out;
}

std::string EncodeIntArray(const std::vector<int>& values) {
  std::vector<std::uint8_t> bytes{1};
  for (const int v : values) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
  }
  return Base64Encode(bytes);
}

std::optional<std::vector<int>> DecodeIntArray(std::string_view text, std::string& error) {
  const auto bytes = Base64Decode(text);
  if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) {
    // TypedPrefs::GetIntArray compares this word to pick its log message, so the two must change
    // together.
    error = "corrupt";
    return std::nullopt;
  }
  if ((*bytes)[0] != 1) {
    error = "not an array of integers";
    return std::nullopt;
  }
  std::vector<int> values;
  for (std::size_t i = 1; i < bytes->size(); i += 4) {
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>((*bytes)[i + k]) << (8 * k);
    values.push_back(static_cast<int>(u));
  }
  return values;
}

}  // namespace prefs_format
}  // namespace velmo
