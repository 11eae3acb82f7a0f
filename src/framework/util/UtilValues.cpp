/*
 * Computes small values: random picks, colours, numbers read from names, and times as text. The
 * two Random functions draw from the engine's shared random source, so each draw moves it on,
 * while GenerateRandom leaves it alone. The time functions rely on the engine's calendar for the
 * clock or the player's offset from UTC. The rest depend on their arguments alone.
 */
#include "framework/util/UtilValues.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <random>
#include <regex>

#include "framework/data/PrefsFormat.h"

namespace velmo::Util {

int Random(int min, int max) { return Engine::Get().random.Range(min, max); }

float Random(float min, float max) {
  // An empty or reversed range gives `min` and takes no draw from the shared source.
  if (max <= min) return min;
  // Closed at both ends: draw in [0, 1] by way of whole numbers.
  const int n = Engine::Get().random.Range(0, (1 << 24) + 1);
  return min + (max - min) * static_cast<float>(n) / static_cast<float>(1 << 24);
}

std::vector<int> GenerateRandom(int length, int max) {
  if (length <= 0 || max <= 0) return {};
  std::mt19937 fresh(std::random_device{}());
  // This distribution includes both ends, so max - 1 keeps the values below `max`.
  std::uniform_int_distribution<int> pick(0, max - 1);
  std::vector<int> out(static_cast<std::size_t>(length));
  for (auto& v : out) v = pick(fresh);
  return out;
}

glm::vec4 ToColor(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (text.empty()) return {0, 0, 0, 1};
  unsigned v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
  // The parse must use up the whole text. After the error the function still returns a colour from
  // what was read: "12zz" gives 0x12 as blue, and text with no leading hex digit gives black.
  if (ec != std::errc() || end != text.data() + text.size()) log::Error("'{}' is not a colour", text);
  return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1};
}

int ColorToInt(glm::vec4 c) {
  // Clamping first keeps each channel within 8 bits, so none spills into its neighbour. (1, 0.5,
  // 0) becomes 0xFF8000, as 127.5 rounds to 128; alpha is dropped.
  const auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
  return (byte(c.x) << 16) | (byte(c.y) << 8) | byte(c.z);
}

glm::vec4 OutMixColor(const std::vector<glm::vec4>& colors) {
  glm::vec4 sum(0);
  for (const auto& c : colors) sum += c;
  // A plain average per channel, alpha included. An empty list gives all zeros, so the division by
  // zero is avoided.
  return colors.empty() ? sum : sum / static_cast<float>(colors.size());
}

float MaxAbs(const std::vector<int>& list) {
  if (list.empty()) return 0;
  const auto [lo, hi] = std::minmax_element(list.begin(), list.end());
  // The largest magnitude sits at one of the two extremes: for -7 and 3 it is 7.
  return static_cast<float>(std::max(*hi, std::abs(*lo)));
}

int GetIconNameIndex(std::string_view name) {
  std::string s(name);
  for (std::size_t at; (at = s.find("_true")) != std::string::npos;) s.erase(at, 5);
  const auto last = s.rfind('_');
  const std::string_view piece = last == std::string::npos ? std::string_view(s) : std::string_view(s).substr(last + 1);
  int v = 0;
  std::from_chars(piece.data(), piece.data() + piece.size(), v);
  // Stays 0 when the last piece does not begin with a number, so "card" and "card_0" give the same
  // index.
  return v;
}

// 0.125 becomes 12.5, then 12, and returns 0.12.
float Float(double value) { return static_cast<float>(std::nearbyint(value * 100.0) / 100.0); }

std::int64_t GetTime() { return Engine::Get().calendar.UnixSeconds() * 1000; }

std::string DateTimeFormat(std::int64_t nDate) {
  const DateTime t = DateTime::FromUnix(nDate, Engine::Get().calendar.UtcOffsetSeconds());
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

int DaysFrom2000(std::int64_t unixSeconds) {
  const int offset = Engine::Get().calendar.UtcOffsetSeconds();
  // Adding the offset makes the day change at the player's midnight. At UTC+8, 16:00 UTC on 1
  // January 2000 is 57600 + 28800 = 86400 seconds, which is day 1.
  const std::int64_t since = unixSeconds + offset - DateTime{2000, 1, 1, 0, 0, 0}.ToUnix(0);
  return static_cast<int>(since / 86400);
}

std::string SecondFormatHMS(int second) {
  // Each unit is the remainder of the next larger one: 3661 gives h 1, m 61 / 60 = 1 and s 1.
  const int d = second / 86400, h = second % 86400 / 3600, m = second % 3600 / 60, s = second % 60;
  if (second < 60) return fmt::format("{}秒", second);
  if (second < 3600) return fmt::format("{}分{}秒", m, s);
  if (second < 86400) return fmt::format("{}时{}分{}秒", h, m, s);
  return fmt::format("{}天{}时{}分{}秒", d, h, m, s);
}

std::string ToChinese(int num) {
  static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  static const char* const kPlaces[] = {"", "十", "百", "千"};
  static const char* const kGroups[] = {"", "万", "亿", "万亿"};
  if (num <= 0) return "";
  const std::string text = std::to_string(num);
  std::vector<std::string> groups;
  // Groups of four are counted from the right, so the first takes what is left over: 110000 splits
  // into "11" and "0000".
  const std::size_t head = text.size() % 4 == 0 ? 4 : text.size() % 4;
  groups.push_back(text.substr(0, head));
  for (std::size_t i = head; i < text.size(); i += 4) groups.push_back(text.substr(i, 4));
  const auto endsWith = [](const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  std::string out;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::string& group = groups[g];
    for (std::size_t i = 0; i < group.size(); ++i) {
      const int d = group[i] - '0';
      const std::size_t place = group.size() - 1 - i;
      // A leading ten is written without its one, as in 十一; the same holds right after a 零, so
      // 10010 becomes 一万零十.
      if (d == 1 && place == 1 && (out.empty() || endsWith(out, "零"))) {
        out += kPlaces[place];
      } else if (d != 0) {
        out += kDigits[d];
        out += kPlaces[place];
      } else if (i + 1 < group.size() && group[i + 1] != '0' && !endsWith(out, "零")) {
        out += kDigits[0];
      }
    }
    const std::size_t unit = groups.size() - 1 - g;
    // A later group of only zeros gets no unit, so 100000000 is 一亿 and not 一亿万.
    if (g == 0 || std::stoi(group) != 0) out += kGroups[std::min<std::size_t>(unit, 3)];
  }
  return out;
}

bool IsHandset(std::string_view str_handset) {
  static const std::regex pattern("^1[3456789]\\d{9}$");
  return std::regex_match(str_handset.begin(), str_handset.end(), pattern);
}

}  // namespace velmo::Util
