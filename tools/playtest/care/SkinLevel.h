#pragma once
#include <string>
#include <vector>

#include "../CareHand.h"

namespace velmo::playtest {

<<<<<<< HEAD
// Whether the skin care level is the one being played.
bool InSkinLevel();
// From a new player's first start: home from the first care level and, with the player's place in the care order
// set to this level (the third), play.
Routine ReachSkinLevel(Play& play, CareHand& hand);
// The skin care level's steps as a player plays them, and the photo after the last.
=======
// How a play of the wound-care level chooses where it may.
struct GirlChoices {
  bool videoAtOpening = false;  // the opening's right answer, after a rewarded video
  bool wand = false;            // the wand at the cut, which skips the scar step
  bool medicine = false;        // the medicine for the scar, not the band-aid
  bool dressUp = true;          // the story choice's right answer, after a video, and the three dress-up steps
  int look = 0, hairstyle = 0, outfit = 0;  // the cards picked in the dress-up steps
};

// The wound-care level's steps by name, then the photo.
>>>>>>> main
const std::vector<std::string>& SkinSteps();
// Plays a new player from the first start through the dog level to the wound-care level's first step.
Routine ReachSkinLevel(CareHand& hand, Play& play);
// Plays step `step` (0 the opening ... 13 the outfit, 14 the photo) to its end, as a player would.
Routine PlaySkinStep(CareHand& hand, Play& play, int step, const GirlChoices& choices);

}  // namespace velmo::playtest
