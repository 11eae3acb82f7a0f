// The scalp and hair care level at 30 frames a second (as slower phones play it): the contact steps add up
// their time on the game clock, so they end as at 60; the other comb, jar and puff this time.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "level11_checks.h"

VELMO_WALKTHROUGH_WITH(level11_30fps, 1500, "--fps", "30") {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::ReachScalpLevel(hand);
  velmo::playtest::CarePlay plan = velmo::playtest::ScalpPlay();
  plan.cards = {{1, {2}}, {5, {1}}, {8, {2}}};
  auto transitions = velmo::playtest::level11::WatchTransitions(play, plan);
  co_await hand.PlayLevel(plan);
  if (hand.Finished()) velmo::playtest::level11::Check(*transitions);
  transitions->done = true;
}
