// The foot and nail care level by finger, from a new player's start through the eleven steps to the photo and the
// finish screen, with the mint nail oil.
#include "../Walkthrough.h"
#include "../care/FootLevel.h"

VELMO_LONG_WALKTHROUGH(level6, 1200) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachFootLevel(play, hand);
  const auto& steps = playtest::FootSteps();
  for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
    if (!play.Step(steps[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlayFootStep(hand, step, 1);
  }
}
