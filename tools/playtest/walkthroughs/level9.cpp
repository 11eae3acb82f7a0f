// The colour level by finger, from a new player's start: the hand tutorial, four colours picked off the photo and
// painted into the palette, mixed, and the first pattern painted on both lids, to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_LONG_WALKTHROUGH(level9, 1200) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachColourLevel(hand);
  playtest::CarePlay plan = playtest::ColourPlay();
  int lids = 0;
  // Each lid as it is once painted, before next.
  plan.after = [&](int step, Gesture gesture) -> Routine {
    if (step == 2 && gesture == Gesture::Rub) play.Step(++lids == 1 ? "right lid" : "left lid");
    co_return;
  };
  co_await hand.PlayLevel(plan);
}
