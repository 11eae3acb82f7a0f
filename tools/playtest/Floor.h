#pragma once
#include "app/Options.h"

namespace velmo::playtest {

// The least a drawn frame can cost on this driver: six full-screen, textured, blended layers and nothing else, in
// a window of the game's size. Prints one JSON line with the median and the 99th percentile in milliseconds.
int Floor(const app::Options& options, int frames);

}  // namespace velmo::playtest
