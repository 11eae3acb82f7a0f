// The foot and nail care level played four times over, each to its finish screen and home from it: the first three
// rounds brush on the rose, the butter and the lilac oil, each a step of its own once on; the last presses next
// without any oil. With walkthrough.level6 (the mint oil) every oil is seen, and the level's ending without one.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/core/Log.h"

VELMO_LONG_WALKTHROUGH(level6_looks, 2400) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachFootLevel(hand);
  static constexpr int kOils[] = {0, 2, 3};
  static constexpr const char* kNames[] = {"rose", "butter", "lilac"};
  co_await playtest::PlayRounds(hand, 6, 4, [&](int round) {
    playtest::CarePlay plan = playtest::FootPlay();
    plan.prefix = std::to_string(round + 1) + " ";
    if (round < 3)
      plan.cards[10] = {kOils[round]};
    else
      plan.cards[10] = {};  // no card: next ends the level without oil
    // The oil brushed on (the next button is back), its look is a step of its own.
    plan.before = [&, round](int step, Gesture gesture) -> Routine {
      if (step != 10 || gesture != Gesture::Next || round > 2) co_return;
      play.Step(std::string("oil ") + kNames[round]);
      co_await Seconds(0.5);
    };
    return plan;
  });
}
