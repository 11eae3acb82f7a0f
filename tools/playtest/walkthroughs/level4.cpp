// The face, brow and hair care level by finger, from a new player's start through the thirteen steps to the photo
// and the finish screen, with the cream mask.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_WALKTHROUGH(level4) {
  velmo::playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await velmo::playtest::ReachFaceCareLevel(hand);
  co_await hand.PlayLevel(velmo::playtest::FaceCarePlay());
}
