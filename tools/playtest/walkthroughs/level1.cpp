// The face care and makeup removal level by finger, from a new player's start through the thirteen steps to the photo
// and the finish screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_WALKTHROUGH(level1) {
  velmo::playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await velmo::playtest::ReachMakeupOffLevel(hand);
  co_await hand.PlayLevel(velmo::playtest::MakeupOffPlay());
}
