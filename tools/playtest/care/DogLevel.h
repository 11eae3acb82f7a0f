#pragma once
#include <string>
#include <vector>

#include "../CareHand.h"

namespace velmo::playtest {

// The dog level's steps as a player plays them, one routine a step, and the photo after the last.
const std::vector<std::string>& DogSteps();
// Plays step `step` (0 the opening ... 13 the outfit, 14 the photo) from its start to its next button.
Routine PlayDogStep(CareHand& hand, int step);

}  // namespace velmo::playtest
