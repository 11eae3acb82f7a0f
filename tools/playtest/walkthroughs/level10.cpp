// The wound-care level by finger, after the dog level: stitches, the band-aid, the video at the story choice and
// the three dress-up steps, to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/GirlLevel.h"
#include "caretools/step/BaseStepMgr.h"

VELMO_LONG_WALKTHROUGH(level10, 1800) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachGirlLevel(hand, play);
  const playtest::GirlChoices choices{.look = 2, .hairstyle = 6, .outfit = 4};
  for (int step = 0; step < static_cast<int>(playtest::GirlSteps().size()); ++step) {
    if (!play.Step(playtest::GirlSteps()[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlayGirlStep(hand, play, step, choices);
  }
}
