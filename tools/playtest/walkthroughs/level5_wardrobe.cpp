// The skin care level with every hairstyle and every outfit put on in turn, the first again after the last, to the
// photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_WALKTHROUGH(level5_wardrobe) {
  velmo::playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await velmo::playtest::ReachSkinLevel(hand);
  velmo::playtest::CarePlay plan = velmo::playtest::SkinPlay();
  plan.cards[10] = plan.cards[11] = {0, 1, 2, 3, 0};
  co_await hand.PlayLevel(plan);
}
