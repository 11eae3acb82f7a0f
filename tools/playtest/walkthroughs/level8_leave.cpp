// Leaving the carpet level during each of its steps: the way home is clean (no error, no sound left playing, no
// blocker), and playing again starts with the dirty front up and its rubbish on it; after the last, the level is
// played to its end, the back washed in full.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/core/Log.h"

VELMO_LONG_WALKTHROUGH(level8_leave, 3900) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachCarpetLevel(hand);
  playtest::CarePlay plan = playtest::CarpetPlay();
  for (int step = 0; step < 15; ++step) plan.leaveAt.push_back(step);
  plan.back = [&](int step) {
    for (const char* shown : {"Front", "Stain3", "Paper"})
      if (!hand.Shows(shown)) log::Error("playing again after step {} starts without '{}'", step, shown);
    if (hand.Shows("Back")) log::Error("playing again after step {} starts with the back up", step);
  };
  co_await hand.PlayLevel(plan);
}
