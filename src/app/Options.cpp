/*
 * Turns the command line into an Options value, checking each restricted value while parsing, so
 * that a bad one stops the run before a window opens. The default folders are worked out apart
 * from the parser, for callers that find the fields empty.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace velmo::app {

void AddOptions(CLI::App& cli, Options& o) {
  cli.add_option("--data-dir", o.dataDir, "folder for the save, photos and journal");
  cli.add_option("--seed", o.seed, "random seed (0: from the clock)");
  cli.add_option("--fps", o.fps, "frames a second")->check(CLI::Range(10, 240));
  cli.add_option_function<std::string>(
         "--size",
         [&o](const std::string& s) {
           // "720x1280" fills both numbers; "720" fills one and is refused, as is anything under
           // 90 wide or 160 high.
           if (std::sscanf(s.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 90 || o.height < 160)
             throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 720x1280");
         },
         "window size, WIDTHxHEIGHT")
      ->type_name("WxH");
  cli.add_option("--lang", o.lang, "language: en or zh")->check(CLI::IsMember({"en", "zh"}));
  cli.add_option("--now", o.now, "the date and time the game sees, 2026-12-29T10:00:00")
      ->check([](const std::string& s) {
        return ParseTime(s) ? std::string() : std::string("expected a time like 2026-12-29T10:00:00");
      });
  cli.add_option("--config", o.config, "settings file")->check(CLI::ExistingFile);
  cli.add_option("--content", o.contentDir, "baked content folder")->check(CLI::ExistingDirectory);
}

// Either the date alone or all six fields: "2026-12-29" reads three and means midnight, while
// "2026-12-29T10:00" reads five and is refused. Empty text gives nothing, which Game takes as no
// start given.
std::optional<std::int64_t> ParseTime(const std::string& text) {
  std::tm t{};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  const int n = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
  if (n != 3 && n != 6) return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
    return std::nullopt;
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  return static_cast<std::int64_t>(timegm(&t));
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/velmo-salon";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/velmo-salon";
  return "velmo-salon-data";
}

std::string DefaultContentDir() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Two levels up from the program: /opt/salon/bin/game gives /opt/salon/content.
  if (!ec) return (self.parent_path().parent_path() / "content").string();
  return "content";
}

}  // namespace velmo::app
