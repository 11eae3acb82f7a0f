// The skin care level by finger, from a new player's start through the twelve steps to the photo and the finish
// screen, the dark circles rubbed away with the cool roller.
#include "../Walkthrough.h"
#include "../care/SkinLevel.h"

VELMO_WALKTHROUGH(level5_massager) {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::PlaySkinLevel(play, hand, {.darkCircles = 3});
}
