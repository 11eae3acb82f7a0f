#pragma once
#include <string>
#include <vector>

#include "../CareHand.h"

namespace velmo::playtest {

// The card a play of the skin care level picks in each strip, from 0 in strip order.
struct SkinChoices {
  int darkCircles = 0;  // 0 to 2 the eye patches, 3 the cool roller
  int concealer = 1, blush = 0, lenses = 1, shadow = 0, lipstick = 2, hair = 1, outfit = 2;
  // Once each look from the dark circles to the lipstick is on her, a step of the run ("<step> on") that holds it a
  // moment, so that its pictures show the look done.
  bool holdLooks = false;
};

// Whether the skin care level is the one being played.
bool InSkinLevel();
// The whole level from a new player's start to the finish screen.
Routine PlaySkinLevel(Play& play, CareHand& hand, SkinChoices choices = {});
// From a new player's first start: home from the first care level and, with the player's place in the care order
// set to this level (the third), play.
Routine ReachSkinLevel(Play& play, CareHand& hand);
// The skin care level's steps as a player plays them, and the photo after the last.
const std::vector<std::string>& SkinSteps();
// Plays step `step` (0 the opening ... 11 the outfit, 12 the photo) from its start to its next button.
Routine PlaySkinStep(CareHand& hand, int step, SkinChoices choices = {});

}  // namespace velmo::playtest
