#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Finger.h"
#include "app/Game.h"
#include "app/Options.h"

namespace velmo::playtest {

// What the test player may ask of the game beside acting with the finger.
class Probe {
 public:
  virtual ~Probe() = default;
  // Where a visible node named so lies on screen (its centre, for a screen widget), if anywhere.
  virtual std::optional<glm::vec2> ScreenPointOf(const std::string& name) = 0;
  virtual void Shot(const std::string& file) = 0;
  // Prints the visible nodes with their screen positions and texts.
  virtual void Tree() = 0;
  virtual void PrintPref(const std::string& key) = 0;
  virtual void SetPref(const std::string& key, const std::string& value) = 0;
};

// What a walkthrough may use: the real game, to read the scene and find its targets, and the finger to act.
struct Play {
  app::Game& game;
  Finger& finger;
  Probe& probe;
  std::string untilStep;               // stop on reaching this step
  std::string step;                    // the step being played
  std::function<void()> sampleMemory;  // adds resident and texture memory now to the report
  int life = 0;                        // how many times the game was restarted before this part of the run
  std::optional<std::string> restartAt;

  // Asks for the game to be quit as a player quits it and started again, in a new process, on the same data
  // folder, at `now` ("2026-12-30T10:00:00", see StartTime; empty: the same start time). The walkthrough returns after
  // asking, and is played again from its top with `life` one higher; only what the game saved carries over.
  void Restart(std::string now = {}) { restartAt = std::move(now); }

  // Marks the start of a step; false when the run was asked to stop here.
  bool Step(const std::string& name) {
    step = name;
    return untilStep != name;
  }
  // Whether the run was asked to stop at the step now being played.
  bool Stopped() const { return !untilStep.empty() && step == untilStep; }
};

// A named walkthrough: a routine that plays the real game by finger to its goal. It fails by logging an error.
struct Walkthrough {
  std::string name;
  std::function<Routine(Play&)> run;
  double budget = 900;  // game seconds it may take before it counts as stuck
  // The game's command-line options it is always played with, in pairs ("--fps", "30"), wherever it is played
  // from: the tests, the soak, the kill test and `measure`. An option the command line gives itself wins.
  std::vector<std::string> options;
};

// A start time for Restart: the game's local moment `unix` seconds, `seconds` from now, or the next day at `hour`.
std::string StartTime(std::int64_t unix);
std::string NowPlus(int seconds);
std::string NextDayAt(int hour);

std::vector<Walkthrough>& Walkthroughs();
// Runs that test the test player itself, most by breaking the game on purpose: played by name, never listed, nor
// measured or soaked unless named.
std::vector<Walkthrough>& SelfChecks();
// Either kind, by name.
const Walkthrough* FindWalkthrough(const std::string& name);
// `options` with `walk`'s own options put in, but for those `given` (the command line) has itself.
app::Options WithOwnOptions(const Walkthrough& walk, const CLI::App& given, app::Options options);

struct WalkthroughRegistration {
  WalkthroughRegistration(std::string name, std::function<Routine(Play&)> run, double budget = 900,
                          std::vector<std::string> options = {}) {
    Walkthroughs().push_back({std::move(name), std::move(run), budget, std::move(options)});
  }
};

}  // namespace velmo::playtest

// At namespace scope in a walkthrough's source: VELMO_WALKTHROUGH(level2) { co_await ...; }
#define VELMO_WALKTHROUGH(NAME)                                                                                       \
  static ::velmo::Routine Walkthrough_##NAME(::velmo::playtest::Play& play);                                          \
  static const ::velmo::playtest::WalkthroughRegistration walkthrough_registration_##NAME{#NAME, Walkthrough_##NAME}; \
  static ::velmo::Routine Walkthrough_##NAME(::velmo::playtest::Play& play)

// The same for one that plays longer than a quarter of an hour of game time.
#define VELMO_LONG_WALKTHROUGH(NAME, SECONDS)                                                                        \
  static ::velmo::Routine Walkthrough_##NAME(::velmo::playtest::Play& play);                                         \
  static const ::velmo::playtest::WalkthroughRegistration walkthrough_registration_##NAME{#NAME, Walkthrough_##NAME, \
                                                                                          SECONDS};                  \
  static ::velmo::Routine Walkthrough_##NAME(::velmo::playtest::Play& play)

// And for one, long or not, always played with some of the game's options: VELMO_WALKTHROUGH_WITH(level8, 1800,
// "--size", "540x1260") { ... }
#define VELMO_WALKTHROUGH_WITH(NAME, SECONDS, ...)                                         \
  static ::velmo::Routine Walkthrough_##NAME(::velmo::playtest::Play& play);               \
  static const ::velmo::playtest::WalkthroughRegistration walkthrough_registration_##NAME{ \
      #NAME, Walkthrough_##NAME, SECONDS, {__VA_ARGS__}};                                  \
  static ::velmo::Routine Walkthrough_##NAME(::velmo::playtest::Play& play)
