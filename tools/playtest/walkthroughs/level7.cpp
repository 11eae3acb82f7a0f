// The ear care level by finger, from a new player's start through the eleven steps to the photo and the finish
// screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_LONG_WALKTHROUGH(level7, 1200) {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::ReachEarLevel(hand);
  co_await hand.PlayLevel(velmo::playtest::EarPlay());
}
