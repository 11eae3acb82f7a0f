// The face, brow and hair care level with every hairstyle and every outfit put on in turn, the first again after the
// last, to the photo and the finish screen; the story popup and the goal banner are held for a look. The strips of
// the earlier steps close on the first card picked.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_WALKTHROUGH(level4_wardrobe) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachFaceCareLevel(hand);
  playtest::CarePlay plan = playtest::FaceCarePlay();
  plan.cards[11] = plan.cards[12] = {0, 1, 2, 3, 0};
  plan.before = [&](int, Gesture gesture) -> Routine {
    if (gesture != Gesture::Answer) co_return;
    play.Step("story popup");
    co_await Seconds(1.2);
  };
  plan.after = [&](int, Gesture gesture) -> Routine {
    if (gesture != Gesture::Answer) co_return;
    play.Step("goal banner");
    co_await Seconds(1.4);
  };
  co_await hand.PlayLevel(plan);
}
