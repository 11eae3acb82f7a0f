#pragma once
#include <string>
#include <vector>

#include "app/Options.h"

namespace CLI {
class App;
}

namespace velmo::playtest {

// Runs the floor and then each walkthrough (all of them when `names` is empty) in a process of its own, drawn at
// the window size of `options` (or the walkthrough's own, unless the command line `given` has one), each from a fresh
// save, and prints the budget table as Markdown. Each walkthrough is held to the floor at its own size.
int Measure(const app::Options& options, const CLI::App& given, const std::string& self,
            std::vector<std::string> names);

}  // namespace velmo::playtest
