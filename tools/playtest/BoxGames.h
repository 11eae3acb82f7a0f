#pragma once
#include <string>

#include "BoxLevels.h"
#include "Walkthrough.h"

// What the box games' walkthroughs share: entering a game, waiting for a level, and winning each kind of level
// by finger from the solution it was made from.
namespace velmo::playtest::boxgames {

// The levels as the bake made them.
const levelgen::Recipe& Levels();

// From the hub into the game's module; false, logged, when it did not start.
Routine Enter(Play& play, const std::string& module, bool& entered);
// Until the level root for `levelIndex` stands with everything grown in.
Routine WaitForLevel(Play& play, int levelIndex);
// Starts another level of the running game, as a level card does.
void StartLevel(int levelIndex);

Routine WinPacking(Play& play, const levelgen::PackingLevel& level);
Routine WinStorage(Play& play, const levelgen::StorageLevel& level);
Routine WinPairs(Play& play, const levelgen::PairLevel& level);

// Whether the level at `levelIndex` of the running game is stored as passed.
bool Passed(int levelIndex);

enum class Game { Packing, Storage, Pairs };
// Enters the game and wins `count` levels from index `first` (all that follow when `count` is negative) by finger,
// one step a level, each checked as passed. A level other than the first is started as a level card starts it.
Routine PlayLevels(Play& play, Game game, int first, int count);
// The whole road by finger: from the home screen through the mini-game list and the game's card (a ticket is
// spent), two levels won, the win screen's next button (a ticket again), the win screen's level button and a cell
// of the level grid, which starts the third level.
Routine PlayByScreens(Play& play, Game game);

}  // namespace velmo::playtest::boxgames
