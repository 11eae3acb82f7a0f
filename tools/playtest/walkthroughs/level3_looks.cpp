// The lip care level played four times over, each to its finish screen and home from it: the first three rounds
// put on the rose, the berry and the holiday red, each a step of its own once on; the last presses next without a
// lipstick. With walkthrough.level3 (the coral) every lipstick is seen, and the level's ending without one. The
// second round taps the balm's second jar first, and its lids and dollops are a step of their own.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_LONG_WALKTHROUGH(level3_looks, 2400) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachLipLevel(hand);
  constexpr int kBalm = 5, kLipstick = 6;
  static constexpr int kCards[] = {0, 2, 3};
  static constexpr const char* kNames[] = {"rose", "berry", "holiday red"};
  bool jars = false;
  co_await playtest::PlayRounds(hand, 3, 4, [&](int round) {
    playtest::CarePlay plan = playtest::LipPlay();
    plan.prefix = std::to_string(round + 1) + " ";
    if (round < 3)
      plan.cards[kLipstick] = {kCards[round]};
    else
      plan.cards[kLipstick] = {};  // no card: next ends the level as the balm left her lips
    plan.before = [&, round](int step, Gesture gesture) -> Routine {
      if (step == kBalm && gesture == Gesture::Tap && round == 1 && !jars) {
        jars = true;
        co_await hand.Tap("Jar2");
        co_await Seconds(2.2);
        play.Step("2 jar 2 first");
        co_await hand.Tap("Jar1");
        co_await Seconds(2.2);
        play.Step("2 jar 1 second");
      }
      // The lipstick on (the next button is back), its look is a step of its own.
      if (step == kLipstick && gesture == Gesture::Next && round < 3) {
        play.Step(std::string("lipstick ") + kNames[round]);
        co_await Seconds(0.5);
      }
    };
    return plan;
  });
}
