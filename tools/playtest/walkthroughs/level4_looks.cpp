// The face, brow and hair care level played four times over, going home at the hairstyle and coming back, so that
// every card of every strip before the hairstyle is put on once (the strips close on the first card picked): each
// look is a step of its own once on ("balm 2"), and each round ends with her whole face at the hairstyle's framing.
// The last round goes on to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/DogLevel.h"
#include "../care/FaceCareLevel.h"
#include "../care/GirlLevel.h"

VELMO_LONG_WALKTHROUGH(level4_looks, 1800) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachFaceCareLevel(play, hand);
  const auto& steps = playtest::FaceCareSteps();
  // The longest strips hold four cards; those of three start over in the last round.
  co_await playtest::PlayRounds(hand, "Level4", 4, 11, [&](int round) -> Routine {
    playtest::FaceCareChoices choices;
    choices.brush = choices.strip = choices.balm = round % 3;
    choices.mask = choices.brow = choices.blush = choices.shade = choices.lipstick = round;
    choices.markLooks = true;
    const std::string of = " (" + std::to_string(round + 1) + ")";
    for (int step = 0; step <= 10; ++step) {
      if (!play.Step(steps[static_cast<std::size_t>(step)] + of)) co_return;
      co_await playtest::PlayFaceCareStep(hand, step, choices);
    }
    co_await playtest::StartOf(11);
    co_await Seconds(1.5);
    if (!play.Step("her face" + of)) co_return;
    co_await Seconds(0.5);
  });
  if (play.Stopped()) co_return;
  for (int step = 11; step <= 13; ++step) {
    if (!play.Step(steps[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlayFaceCareStep(hand, step);
  }
}
