#pragma once
#include <functional>
#include <string>

#include "Report.h"
#include "app/Options.h"
#include "engine/core/Routine.h"

namespace velmo::playtest {

struct Play;

// Runs the real game on stepped time with no visible window, playing `script` until it ends or `timeout` game
// seconds pass. Prints the report as the last line and returns the exit status: 0 only if the script reached
// its end and no error was logged.
int RunSession(app::Options options, double timeout, const std::function<Routine(Play&)>& script,
               const std::string& untilStep = {}, const std::string& shots = {});

}  // namespace velmo::playtest
