// The face, brow and hair care level by finger, from a new player's start through the thirteen steps to the photo
// and the finish screen, with the cream mask.
#include "../Walkthrough.h"
#include "../care/FaceCareLevel.h"

VELMO_WALKTHROUGH(level4) {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::PlayFaceCareLevel(play, hand);
}
