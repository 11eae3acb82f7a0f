// The skin care level by finger, from a new player's start through the twelve steps to the photo and the finish
// screen, the dark circles rubbed away with the cool roller.
#include "../Walkthrough.h"
#include "../care/SkinLevel.h"

VELMO_WALKTHROUGH(level5_massager) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachSkinLevel(play, hand);
  const auto& steps = playtest::SkinSteps();
  for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
    if (!play.Step(steps[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlaySkinStep(hand, step, true);
  }
}
