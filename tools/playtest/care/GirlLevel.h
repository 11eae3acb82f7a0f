#pragma once
#include <functional>
#include <string>
#include <vector>

#include "../CareHand.h"

namespace velmo::playtest {

// How a play of the wound-care level chooses where it may.
struct GirlChoices {
  bool videoAtOpening = false;  // the opening's right answer, after a rewarded video
  bool wand = false;            // the wand at the cut, which skips the scar step
  bool medicine = false;        // the medicine for the scar, not the band-aid
  bool dressUp = true;          // the story choice's right answer, after a video, and the three dress-up steps
  int look = 0, hairstyle = 0, outfit = 0;  // the cards picked in the dress-up steps
};

// The wound-care level's steps by name, then the photo.
const std::vector<std::string>& GirlSteps();
// Plays a new player from the first start through the dog level to the wound-care level's first step.
Routine ReachGirlLevel(CareHand& hand, Play& play);
// Plays step `step` (0 the opening ... 13 the outfit, 14 the photo) to its end, as a player would.
Routine PlayGirlStep(CareHand& hand, Play& play, int step, const GirlChoices& choices);

// The makeup, dress-up and photo steps the face care and the skin care levels share.
enum class Makeup { Blush, Shadow, Lipstick, Hair, Outfit, Photo };
// Plays one of them from its start to its next button: card `card` of its strip, whose colour (the blush, shade or
// lipstick layers are named by it) is `colour`. With `seen` set, marks that step of the run once the look is on, so
// that the pictures show her wearing it.
Routine PlayMakeupStep(CareHand& hand, int step, Makeup what, int card, const std::string& colour = {},
                       const std::string& seen = {});

// Plays a girls' level `rounds` times over, round n by `round(n)`, which plays from the level's start to the start of
// step `stop`; between rounds it goes home from there and comes back, which starts the level again. The last round
// is left at the start of `stop`, for the caller to play on.
Routine PlayRounds(CareHand& hand, const std::string& scene, int rounds, int stop,
                   const std::function<Routine(int)>& round);

}  // namespace velmo::playtest
