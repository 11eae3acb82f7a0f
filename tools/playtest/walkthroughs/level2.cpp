// The dog level by finger, from a new player's first start through the fourteen steps to the photo and the finish
// screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_WALKTHROUGH(level2) {
  velmo::playtest::CareHand hand(play);
  // A new player is taken straight into the salon.
  if (!play.Step("arrive")) co_return;
  co_await hand.PlayLevel(velmo::playtest::DogPlay());
}
