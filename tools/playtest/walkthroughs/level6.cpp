// The foot and nail care level by finger, from a new player's start through the eleven steps to the photo and the
// finish screen, with the mint nail oil.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_LONG_WALKTHROUGH(level6, 1200) {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::ReachFootLevel(hand);
  co_await hand.PlayLevel(velmo::playtest::FootPlay());
}
