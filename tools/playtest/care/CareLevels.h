#pragma once
#include "../CareHand.h"

namespace velmo::playtest {

// Each care level as the shared hand plays it by default: its scene, its steps' names (the photo's last) and the
// cards and answers a plain play chooses. A walkthrough copies one, changes what it chooses and adds its checks.
CarePlay DogPlay();        // the dog level
CarePlay GirlPlay();       // the wound-care level: stitches, the band-aid, the dress-up after a video
CarePlay SkinPlay();       // the skin care level: eye patches for the dark circles
CarePlay FaceCarePlay();   // the face, brow and hair care level: the cream mask
CarePlay FootPlay();       // the foot and nail care level: the mint nail oil
CarePlay CarpetPlay();     // the carpet level: the default tools, the front and the back washed in full
CarePlay MakeupOffPlay();  // the face care and makeup removal level: the first clip, the first needle
CarePlay LipPlay();        // the lip care level: the second lipstick
CarePlay ColourPlay();     // the colour level: the first pattern and the first mixed colour, both lids painted
CarePlay ScalpPlay();      // the scalp and hair care level: the first comb, jar and puff
CarePlay EarPlay();        // the ear care level

// From a new player's first start, into the level: the wound-care level after the whole dog level and the
// decoration screen; the others home from the dog level and, with the player's place in the care order set to
// them, Play.
Routine ReachGirlLevel(CareHand& hand);
Routine ReachSkinLevel(CareHand& hand);
Routine ReachFaceCareLevel(CareHand& hand);
Routine ReachFootLevel(CareHand& hand);
Routine ReachCarpetLevel(CareHand& hand);
Routine ReachMakeupOffLevel(CareHand& hand);
Routine ReachLipLevel(CareHand& hand);
Routine ReachColourLevel(CareHand& hand);
Routine ReachScalpLevel(CareHand& hand);
Routine ReachEarLevel(CareHand& hand);
// The player's place in the shipped care order that plays `level` next, as the save keeps it.
std::string PlaceInOrder(int level);
// From the home screen into care level `level` by Play, with the player's place in the care order set to it;
// `entered` is false when Play did not show within `seconds`.
Routine PlayFromHome(CareHand& hand, int level, bool& entered, double seconds = 20);
// Plays care level `level`, entered already, `rounds` times over: each round to its finish screen, home from there
// and by Play into the level again. `planOf(round)` gives each round's plan.
Routine PlayRounds(CareHand& hand, int level, int rounds, std::function<CarePlay(int round)> planOf);

}  // namespace velmo::playtest
