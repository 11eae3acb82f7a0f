#pragma once
#include <string>
#include <vector>

#include "../CareHand.h"

namespace velmo::playtest {

// Waits for step `index` to start, and a moment more; logs when it never does.
Routine StartOf(int index, double seconds = 20);
// Drags `tool` to whichever of the targets (prefix1, prefix2, ...) still shows, until none does.
Routine EachTarget(CareHand& hand, std::string tool, std::string prefix, int count, double settle);

// The dog level's steps as a player plays them, one routine a step, and the photo after the last.
const std::vector<std::string>& DogSteps();
// Plays step `step` (0 the opening ... 13 the outfit, 14 the photo) from its start to its next button.
Routine PlayDogStep(CareHand& hand, int step);

}  // namespace velmo::playtest
