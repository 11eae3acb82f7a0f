#pragma once
#include <functional>

#include "Walkthrough.h"

// What the felt game's walkthroughs share: from the home screen through the mini-game list into the felt game,
// and each figure made by finger: every shell poked until it is felt, every part lifted from the bar onto its
// place, then the win screen's next button.
namespace velmo::playtest::felt {

// Plays `count` figures from the first, entering the game from the home screen by its card.
Routine PlayFigures(Play& play, int count);

// From the home screen into the felt game by its card in the mini-game list.
Routine EnterFelt(Play& play, bool& entered);

// What a walkthrough does between the steps of a figure.
struct FigureHooks {
  // Right after the touch that sends the last shell up, while it goes.
  std::function<Routine(Play&, bool&)> afterLastShell;
};

// Makes figure `index` (from 0) by finger and waits for its win.
Routine Figure(Play& play, int index, bool& won, const FigureHooks& hooks = {});

}  // namespace velmo::playtest::felt
