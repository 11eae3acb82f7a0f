// The colour level by finger, from a new player's start: the hand tutorial, four colours picked off the photo and
// painted into the palette, mixed, and the first pattern painted on both lids, to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_LONG_WALKTHROUGH(level9, 1200) {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::ReachColourLevel(hand);
  co_await hand.PlayLevel(velmo::playtest::ColourPlay());
}
