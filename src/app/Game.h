#pragma once

namespace velmo::app {

// The player's entry point: options, window, the game until it is closed. Returns the exit status.
int RunGame(int argc, char** argv);

}  // namespace velmo::app
