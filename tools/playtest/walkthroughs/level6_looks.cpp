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
  for (int round = 0; round < 4; ++round) {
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
    co_await hand.PlayLevel(plan);
    if (!hand.Finished() || play.Stopped()) co_return;
    if (round == 3) break;
    // Home from the finish screen, and the foot level again from the player's place in the care order.
    co_await hand.Tap("BtnBackHomeLeft");
    if (!co_await hand.Await("Play", 20)) co_return;
    hand.play().probe.SetPref("carelevel", playtest::PlaceInOrder(6));
    co_await Seconds(1);
    co_await hand.Tap("Play");
    co_await WaitUntil([] { return playtest::CareHand::InLevel("Level6"); });
  }
}
