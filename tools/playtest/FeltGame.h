#pragma once
#include "Walkthrough.h"

// What the felt game's walkthroughs share: from the home screen through the mini-game list into the felt game,
// and each figure made by finger: every shell poked until it is felt, every part lifted from the bar onto its
// place, then the win screen's next button.
namespace velmo::playtest::felt {

// Plays `count` figures from the first, entering the game from the home screen by its card.
Routine PlayFigures(Play& play, int count);

}  // namespace velmo::playtest::felt
