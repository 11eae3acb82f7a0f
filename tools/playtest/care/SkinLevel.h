#pragma once
#include <string>
#include <vector>

#include "../CareHand.h"

namespace velmo::playtest {

// The skin care level's steps as a player plays them, and the photo after the last.
const std::vector<std::string>& SkinSteps();
// Plays step `step` (0 the opening ... 11 the outfit, 12 the photo) from its start to its next button. `massager`
// picks the roller for the dark circles instead of a patch.
Routine PlaySkinStep(CareHand& hand, int step, bool massager = false);

}  // namespace velmo::playtest
