#pragma once
#include <string>
#include <vector>

#include "../CareHand.h"

namespace velmo::playtest {

// Whether the skin care level is the one being played.
bool InSkinLevel();
// The whole level from a new player's start to the finish screen; `massager` as for the dark-circle step.
Routine PlaySkinLevel(Play& play, CareHand& hand, bool massager);
// From a new player's first start: home from the first care level and, with the player's place in the care order
// set to this level (the third), play.
Routine ReachSkinLevel(Play& play, CareHand& hand);
// The skin care level's steps as a player plays them, and the photo after the last.
const std::vector<std::string>& SkinSteps();
// Plays step `step` (0 the opening ... 11 the outfit, 12 the photo) from its start to its next button. `massager`
// picks the roller for the dark circles instead of a patch.
Routine PlaySkinStep(CareHand& hand, int step, bool massager = false);

}  // namespace velmo::playtest
