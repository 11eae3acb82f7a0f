/*
 * Keeps the registered walkthroughs and self checks, finds either by name, formats start times for
 * a restart, and merges a walkthrough's own options with the command line's.
 */
#include "Walkthrough.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>

#include "framework/data/TypedPrefs.h"

namespace velmo::playtest {

std::string StartTime(std::int64_t unix) {
  const DateTime t = DateTime::FromUnix(unix);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string NowPlus(int seconds) { return StartTime(LocalNow().ToUnix() + seconds); }

std::string NextDayAt(int hour) {
  // Whole-day division drops the time of day, so at 15:00 on day 100 with hour 9 this gives day
  // 101 at 09:00. At midnight exactly it is still the following day.
  constexpr std::int64_t kDay = 24 * 3600;
  return StartTime((LocalNow().ToUnix() / kDay + 1) * kDay + hour * 3600);
}

std::vector<Walkthrough>& Walkthroughs() {
  // Built on first call, so registrations made during static initialisation find the list ready
  // whatever order the source files start in.
  static std::vector<Walkthrough> all;
  return all;
}

std::vector<Walkthrough>& SelfChecks() {
  static std::vector<Walkthrough> all;
  return all;
}

const Walkthrough* FindWalkthrough(const std::string& name) {
  for (const auto* list : {&Walkthroughs(), &SelfChecks()})
    for (const auto& w : *list)
      if (w.name == name) return &w;
  return nullptr;
}

app::Options WithOwnOptions(const Walkthrough& walk, const CLI::App& given, app::Options options) {
  std::vector<std::string> words;
  // Takes whole pairs only. An option the command line gave is skipped, name and value together.
  for (std::size_t i = 0; i + 1 < walk.options.size(); i += 2)
    if (given.get_option(walk.options[i])->count() == 0)
      words.insert(words.end(), {walk.options[i], walk.options[i + 1]});
  CLI::App own;
  app::AddOptions(own, options);
  // The parser takes its words last first.
  std::reverse(words.begin(), words.end());
  own.parse(words);
  return options;
}

}  // namespace velmo::playtest
