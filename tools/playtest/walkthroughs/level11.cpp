// The scalp and hair care level by finger, from a new player's start through the eleven steps to the photo and the
// finish screen, with the first comb, ointment and bath puff; the transitions checked as they go.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "level11_checks.h"

VELMO_LONG_WALKTHROUGH(level11, 1500) {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::ReachScalpLevel(hand);
  velmo::playtest::CarePlay plan = velmo::playtest::ScalpPlay();
  auto transitions = velmo::playtest::level11::WatchTransitions(play, plan);
  co_await hand.PlayLevel(plan);
  if (hand.Finished()) velmo::playtest::level11::Check(*transitions);
  transitions->done = true;
}
