#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "Report.h"
#include "app/Options.h"
#include "engine/core/Routine.h"

namespace CLI {
class App;
}

namespace velmo::playtest {

struct Play;

// Where a restarted run picks up. A restart starts this program again (a new process, so that nothing the
// game held in memory survives but what it saved), with these on its command line.
struct Resume {
  int life = 0;              // restarts so far
  double played = 0;         // game seconds of the earlier lives
  std::int64_t beganMs = 0;  // when the first life began, in milliseconds since 1970
  double startMs = 0;        // how long the first life took to its first screen that takes a touch
  std::string step;          // the step being played when the game was quit
  std::int64_t askedMs = 0;  // when the earlier life asked for this one, in milliseconds since 1970
};

// Keeps the program's command line for restarts and adds the options a restarted run is started with.
void KeepCommandLine(int argc, char** argv);
void AddResumeOptions(CLI::App& cli, Resume& resume);

// Runs the real game on stepped time with no visible window, playing `script` until it ends or `timeout` game
// seconds pass. Prints the report as the last line and returns the exit status: 0 only if the script reached
// its end and no error was logged. A script that asks for a restart ends this process's life of the game, and
// the program is started again; only the last life returns.
int RunSession(app::Options options, double timeout, const std::function<Routine(Play&)>& script,
               const std::string& untilStep = {}, const std::string& shots = {}, const Resume& resume = {});

}  // namespace velmo::playtest
