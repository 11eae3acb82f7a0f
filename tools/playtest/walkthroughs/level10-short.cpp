// The wound-care level's short way: the video at the opening, the wand (no scar step), and the party at once at
// the story choice, to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/core/Log.h"

namespace {

velmo::Routine Short(velmo::playtest::Play& play) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachGirlLevel(hand);
  playtest::CarePlay plan = playtest::GirlPlay();
  plan.cards = {{8, {1}}};
  plan.answers = {{0, 1}, {10, 0}};
  int last = -1;
  plan.started = [&](int step) {
    // After the wand, Next leads straight to the story choice.
    if (last == 8 && step != 10) log::Error("after the wand step {} began", step);
    last = step;
  };
  co_await hand.PlayLevel(plan);
}

const velmo::playtest::WalkthroughRegistration registration{"level10-short", Short, 1800};

}  // namespace
