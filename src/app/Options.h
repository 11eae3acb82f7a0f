#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace velmo::app {

// What a run is started with, from the command line. Shared by the game and the test player.
struct Options {
  std::string dataDir;            // where the save, photos and journal live; default: the user's data folder
  std::uint64_t seed = 0;         // 0: from the clock
  int fps = 60;                   // frames a second at most (and the step under stepped time)
  int width = 540, height = 960;  // window size
  std::string lang;               // "en" or "zh"; default: the system's
  std::string now;                // the calendar's start, "2026-12-29T10:00:00"; default: the real date
  std::string config;             // settings file
  std::string contentDir;         // baked content; default: beside the program
  bool stepped = false;           // fixed steps of 1/fps, for repeatable runs
  bool headless = false;          // no visible window
  bool draw = true;               // draw every frame (off: draw only what is asked for)
  bool firstScene = true;         // start the game (off: an empty world, for drawing one thing)
};

// Adds the shared options to a command line parser.
void AddOptions(CLI::App& cli, Options& options);
// Seconds since 1970 for "2026-12-29T10:00:00" (UTC), or nothing.
std::optional<std::int64_t> ParseTime(const std::string& text);
// The user's data folder for the game.
std::string DefaultDataDir();
// The baked content beside the running program.
std::string DefaultContentDir();

}  // namespace velmo::app
