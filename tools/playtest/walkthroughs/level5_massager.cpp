// The skin care level by finger, from a new player's start through the twelve steps to the photo and the finish
// screen, the dark circles rubbed away with the cool roller.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_WALKTHROUGH(level5_massager) {
  velmo::playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await velmo::playtest::ReachSkinLevel(hand);
  velmo::playtest::CarePlay plan = velmo::playtest::SkinPlay();
  plan.cards[2] = {3};
  co_await hand.PlayLevel(plan);
}
