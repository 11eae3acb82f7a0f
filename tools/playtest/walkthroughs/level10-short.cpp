// The wound-care level's short way: the video at the opening, the wand (no scar step), and the party at once at
// the story choice, to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/GirlLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/core/Log.h"

namespace {

velmo::Routine Short(velmo::playtest::Play& play) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachGirlLevel(hand, play);
  const playtest::GirlChoices choices{.videoAtOpening = true, .wand = true, .dressUp = false};
  for (const int step : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 14}) {
    if (!play.Step(playtest::GirlSteps()[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlayGirlStep(hand, play, step, choices);
    // After the wand, Next leads straight to the story choice.
    if (step == 8 && BaseStepMgr::CurStepIndex != 10)
      log::Error("after the wand step {} began", BaseStepMgr::CurStepIndex);
  }
}

const velmo::playtest::WalkthroughRegistration registration{"level10-short", Short, 1800};

}  // namespace
