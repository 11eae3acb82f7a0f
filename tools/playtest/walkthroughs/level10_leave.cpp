// Leaving the wound-care level during each of its steps: the way home is clean (no error, no sound left playing,
// no blocker), and playing again starts with the girl as she came; after the last, the level is played to its end.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/core/Log.h"

VELMO_LONG_WALKTHROUGH(level10_leave, 3900) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachGirlLevel(hand);
  co_await Seconds(1);
  const std::string hurt = hand.SlotPicture("Girl", "tou");
  playtest::CarePlay plan = playtest::GirlPlay();
  for (int step = 0; step < 14; ++step) plan.leaveAt.push_back(step);
  plan.back = [&](int step) {
    const std::string face = hand.SlotPicture("Girl", "tou");
    if (face != hurt) log::Error("playing again after step {} starts with '{}', not '{}'", step, face, hurt);
  };
  co_await hand.PlayLevel(plan);
}
