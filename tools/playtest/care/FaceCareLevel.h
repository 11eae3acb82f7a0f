#pragma once
#include <string>
#include <vector>

#include "../CareHand.h"

namespace velmo::playtest {

// How a play of the face, brow and hair care level chooses: the card of each strip, from 0 (`mask` 0 is the cream,
// 1 to 3 the sheets). With `markLooks`, each look once on is a step of the run of its own ("blush 2"), for its
// picture.
struct FaceCareChoices {
  int brush = 0, strip = 0, balm = 1, mask = 0, brow = 0, blush = 0, shade = 2, lipstick = 2, hair = 2, outfit = 1;
  bool markLooks = false;
};

// The whole level from a new player's start to the finish screen.
Routine PlayFaceCareLevel(Play& play, CareHand& hand, FaceCareChoices choices = {});
// From a new player's first start: home from the first care level and, with the player's place in the care order
// set to this level, play.
Routine ReachFaceCareLevel(Play& play, CareHand& hand);
// The level's steps as a player plays them, and the photo after the last.
const std::vector<std::string>& FaceCareSteps();
// Plays step `step` (0 the opening ... 12 the outfit, 13 the photo) from its start to its next button.
Routine PlayFaceCareStep(CareHand& hand, int step, FaceCareChoices choices = {});

}  // namespace velmo::playtest
