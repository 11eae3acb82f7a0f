// The skin care level by finger, from a new player's start through the twelve steps to the photo and the finish
// screen, the dark circles under eye patches.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_WALKTHROUGH(level5) {
  velmo::playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await velmo::playtest::ReachSkinLevel(hand);
  co_await hand.PlayLevel(velmo::playtest::SkinPlay());
}
