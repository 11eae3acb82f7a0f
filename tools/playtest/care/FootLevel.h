#pragma once
#include <string>
#include <vector>

#include "../CareHand.h"

namespace velmo::playtest {

// From a new player's first start: home from the first care level and, with the player's place in the care order
// set to the foot level, play.
Routine ReachFootLevel(Play& play, CareHand& hand);
// The foot level's steps as a player plays them, and the photo after the last.
const std::vector<std::string>& FootSteps();
// Plays step `step` (0 the opening ... 10 the nail oil, 11 the photo) from its start to its next button. `oil` is
// the card picked in the last step, -1 for none.
Routine PlayFootStep(CareHand& hand, int step, int oil = 1);
// In the oil step: picks card `oil` and brushes that oil on, until the next button shows again.
Routine BrushOil(CareHand& hand, int oil);

}  // namespace velmo::playtest
