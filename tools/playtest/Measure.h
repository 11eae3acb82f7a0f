#pragma once
#include <string>
#include <vector>

#include "app/Options.h"

namespace velmo::playtest {

// Runs the floor and then each walkthrough (all of them when `names` is empty) in a process of its own, drawn at
// the window size of `options`, each from a fresh save, and prints the budget table as Markdown.
int Measure(const app::Options& options, const std::string& self, std::vector<std::string> names);

}  // namespace velmo::playtest
