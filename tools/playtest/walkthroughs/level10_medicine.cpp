// The wound-care level with the medicine for the scar, after stitches; then the party, where every makeup look,
// hairstyle and outfit is put on in turn, the outfits in an order that passes between dresses, trousers and
// necklaces every way, to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_LONG_WALKTHROUGH(level10_medicine, 1800) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachGirlLevel(hand);
  playtest::CarePlay plan = playtest::GirlPlay();
  plan.cards = {{9, {1}}, {11, {0, 1, 2}}, {12, {0, 1, 2, 3, 4, 5, 6, 2}}, {13, {4, 0, 5, 7, 6, 8, 1, 9, 2, 3, 6, 4}}};
  co_await hand.PlayLevel(plan);
}
