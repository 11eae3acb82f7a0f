// The lip care level by finger, from a new player's start through its seven steps to the photo and the finish
// screen, with the second lipstick.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_LONG_WALKTHROUGH(level3, 1200) {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::ReachLipLevel(hand);
  co_await hand.PlayLevel(velmo::playtest::LipPlay());
}
