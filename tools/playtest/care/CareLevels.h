#pragma once
#include "../CareHand.h"

namespace velmo::playtest {

// Each care level as the shared hand plays it by default: its scene, its steps' names (the photo's last) and the
// cards and answers a plain play chooses. A walkthrough copies one, changes what it chooses and adds its checks.
CarePlay DogPlay();       // the dog level
CarePlay GirlPlay();      // the wound-care level: stitches, the band-aid, the dress-up after a video
CarePlay SkinPlay();      // the skin care level: eye patches for the dark circles
CarePlay FaceCarePlay();  // the face, brow and hair care level: the cream mask
CarePlay LipPlay();       // the lip care level: the second lipstick

// From a new player's first start, into the level: the wound-care level after the whole dog level and the
// decoration screen; the others home from the dog level and, with the player's place in the care order set to
// them, Play.
Routine ReachGirlLevel(CareHand& hand);
Routine ReachSkinLevel(CareHand& hand);
Routine ReachFaceCareLevel(CareHand& hand);
Routine ReachLipLevel(CareHand& hand);

}  // namespace velmo::playtest
