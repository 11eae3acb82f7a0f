// The skin care level by finger, from a new player's start through the twelve steps to the photo and the finish
// screen, the dark circles under eye patches.
#include "../Walkthrough.h"
#include "../care/SkinLevel.h"

VELMO_WALKTHROUGH(level5) {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::PlaySkinLevel(play, hand);
}
