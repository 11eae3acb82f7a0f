// The scalp and hair care level by finger, from a new player's start through the eleven steps to the photo and the
// finish screen, with the first comb, ointment and bath puff; the transitions checked as they go.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "level11_checks.h"

VELMO_LONG_WALKTHROUGH(level11, 1500) {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::ReachScalpLevel(hand);
  velmo::playtest::CarePlay plan = velmo::playtest::ScalpPlay();
  // Pictures of the moments inside the steps: the peel, the pump, the lather and the foam.
  plan.before = [&play](int step, velmo::Gesture gesture) -> velmo::Routine {
    if (step == 5 && gesture == velmo::Gesture::Peel) play.Step("ointment peel");
    if (step == 8 && gesture == velmo::Gesture::Tap) play.Step("foam pump");
    if (step == 8 && gesture == velmo::Gesture::Hold) play.Step("foam lather");
    if (step == 8 && gesture == velmo::Gesture::Rub) play.Step("foam on her head");
    co_return;
  };
  auto transitions = velmo::playtest::level11::WatchTransitions(play, plan);
  co_await hand.PlayLevel(plan);
  if (hand.Finished()) velmo::playtest::level11::Check(*transitions);
  transitions->done = true;
}
