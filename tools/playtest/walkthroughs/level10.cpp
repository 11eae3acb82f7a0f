// The wound-care level by finger, after the dog level: stitches, the band-aid, the video at the story choice and
// the three dress-up steps, to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_LONG_WALKTHROUGH(level10, 1800) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachGirlLevel(hand);
  playtest::CarePlay plan = playtest::GirlPlay();
  plan.cards = {{11, {2}}, {12, {6}}, {13, {4}}};
  co_await hand.PlayLevel(plan);
}
