// Leaving the wound-care level during each of its steps: the way home is clean (no error, no sound left playing,
// no blocker), and playing again starts with the girl as she came.
#include "../Walkthrough.h"
#include "../care/GirlLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/core/Log.h"

VELMO_LONG_WALKTHROUGH(level10_leave, 3600) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachGirlLevel(hand, play);
  co_await Seconds(1);
  const std::string hurt = hand.SlotPicture("Girl", "tou");
  const playtest::GirlChoices choices;
  for (int leave = 0; leave < 14; ++leave) {
    if (!play.Step("leave at " + playtest::GirlSteps()[static_cast<std::size_t>(leave)])) co_return;
    for (int step = 0; step < leave; ++step) co_await playtest::PlayGirlStep(hand, play, step, choices);
    co_await WaitUntil([leave] { return BaseStepMgr::CurStepIndex == leave; });
    co_await Seconds(2.5);                             // in the middle of the step
    if (hand.At("Close")) co_await hand.Tap("Close");  // the sign-in gifts, over the first start
    co_await hand.LeaveAndComeBack("Level10", leave);
    const std::string face = hand.SlotPicture("Girl", "tou");
    if (face != hurt) log::Error("playing again after step {} starts with '{}', not '{}'", leave, face, hurt);
  }
}
