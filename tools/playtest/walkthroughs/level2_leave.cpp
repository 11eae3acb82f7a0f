// Leaving the dog level during each of its steps: the way home is clean (no error, no sound left playing, no
// blocker), and playing again starts with the puppy dirty; after the last, the level is played to its end.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/core/Log.h"

VELMO_LONG_WALKTHROUGH(level2_leave, 2700) {
  using namespace velmo;
  playtest::CareHand hand(play);
  playtest::CarePlay plan = playtest::DogPlay();
  for (int step = 1; step < 14; ++step) plan.leaveAt.push_back(step);
  plan.back = [&](int step) {
    const std::string coat = hand.SlotPicture("Body", "shenti");
    if (coat != "body-dirty") log::Error("playing again after step {} starts with '{}', not dirty", step, coat);
  };
  co_await hand.PlayLevel(plan);
}
