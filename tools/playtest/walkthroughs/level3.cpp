// The lip care level by finger, from a new player's start through the seven steps to the photo and the finish
// screen, with the second lipstick.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_WALKTHROUGH(level3) {
  velmo::playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await velmo::playtest::ReachLipLevel(hand);
  co_await hand.PlayLevel(velmo::playtest::LipPlay());
}
