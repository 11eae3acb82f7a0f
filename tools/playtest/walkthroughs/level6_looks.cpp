// The foot and nail care level played four times over: the first three rounds brush on the rose, the butter and the
// lilac oil, each a step of its own once on, and go home from the oil step and back; the last round presses next
// without any oil, to the photo and the finish screen. With walkthrough.level6 (the mint oil) every oil is seen.
#include "../Walkthrough.h"
#include "../care/FootLevel.h"
#include "../care/GirlLevel.h"

VELMO_LONG_WALKTHROUGH(level6_looks, 2400) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachFootLevel(play, hand);
  const auto& steps = playtest::FootSteps();
  static constexpr int kOils[] = {0, 2, 3};
  for (int round = 0; round < 4; ++round) {
    const std::string of = " (" + std::to_string(round + 1) + ")";
    for (int step = 0; step < 10; ++step) {
      if (!play.Step(steps[static_cast<std::size_t>(step)] + of)) co_return;
      co_await playtest::PlayFootStep(hand, step);
    }
    if (round == 3) break;
    if (!play.Step("oil " + std::to_string(kOils[round] + 1))) co_return;
    co_await playtest::BrushOil(hand, kOils[round]);
    co_await hand.LeaveAndComeBack("Level6", 10);
  }
  if (!play.Step("no oil")) co_return;
  co_await playtest::PlayFootStep(hand, 10, -1);
  if (!play.Step("photo")) co_return;
  co_await playtest::PlayFootStep(hand, 11);
}
