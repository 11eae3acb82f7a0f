#include "Walkthrough.h"

#include <fmt/format.h>

#include "framework/data/TypedPrefs.h"

namespace velmo::playtest {

std::string StartTime(std::int64_t unix) {
  const DateTime t = DateTime::FromUnix(unix);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string NowPlus(int seconds) { return StartTime(LocalNow().ToUnix() + seconds); }

std::string NextDayAt(int hour) {
  constexpr std::int64_t kDay = 24 * 3600;
  return StartTime((LocalNow().ToUnix() / kDay + 1) * kDay + hour * 3600);
}

std::vector<Walkthrough>& Walkthroughs() {
  static std::vector<Walkthrough> all;
  return all;
}

std::vector<Walkthrough>& BrokenRuns() {
  static std::vector<Walkthrough> all;
  return all;
}

const Walkthrough* FindWalkthrough(const std::string& name) {
  for (const auto* list : {&Walkthroughs(), &BrokenRuns()})
    for (const auto& w : *list)
      if (w.name == name) return &w;
  return nullptr;
}

}  // namespace velmo::playtest
