// Leaving the dog level during each of its steps: the way home is clean (no error, no sound left playing, no
// blocker), and playing again starts with the puppy dirty.
#include "../Walkthrough.h"
#include "../care/DogLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/core/Log.h"

VELMO_LONG_WALKTHROUGH(level2_leave, 2400) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await WaitUntil([] { return playtest::CareHand::InLevel("Level2"); });
  const std::string dirty = "body-dirty";
  for (int leave = 1; leave < 14; ++leave) {
    if (!play.Step("leave at " + playtest::DogSteps()[static_cast<std::size_t>(leave)])) co_return;
    for (int step = 0; step < leave; ++step) co_await playtest::PlayDogStep(hand, step);
    co_await WaitUntil([leave] { return BaseStepMgr::CurStepIndex == leave; });
    co_await Seconds(2.5);  // in the middle of the step
    co_await hand.LeaveAndComeBack("Level2", leave);
    const std::string coat = hand.SlotPicture("Body", "shenti");
    if (coat != dirty) log::Error("playing again after step {} starts with '{}', not dirty", leave, coat);
  }
}
