// The face, brow and hair care level played four times over, going home at the hairstyle and coming back, so that
// every card of every strip before the hairstyle is put on once (the strips close on the first card picked): each
// look is a step of its own once on ("2 balm 2"), and each round ends with her whole face at the hairstyle's
// framing. The last round goes on to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_LONG_WALKTHROUGH(level4_looks, 1800) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachFaceCareLevel(hand);
  // The strip of each look step, by step; the longest strips hold four cards, those of three start over in the
  // last round.
  const std::map<int, std::pair<const char*, int>> strips{
      {1, {"brush", 3}}, {3, {"nose strip", 3}}, {4, {"balm", 3}},       {5, {"mask", 4}},
      {7, {"brow", 4}},  {8, {"blush", 4}},      {9, {"eye shadow", 4}}, {10, {"lipstick", 4}}};
  playtest::CarePlay plan = playtest::FaceCarePlay();
  plan.leaveAt = {11, 11, 11};
  plan.newRound = [&](playtest::CarePlay& p, int round) {
    p.prefix = std::to_string(round + 1) + " ";
    for (const auto& [step, strip] : strips) p.cards[step] = {round % strip.second};
  };
  plan.newRound(plan, 0);
  plan.started = [&](int step) {
    if (step == 11) play.Step(std::to_string(hand.Round() + 1) + " her face");
  };
  plan.before = [&](int step, Gesture gesture) -> Routine {
    const auto strip = strips.find(step);
    if (gesture != Gesture::Next || strip == strips.end()) co_return;
    const auto& [name, count] = strip->second;
    play.Step(std::to_string(hand.Round() + 1) + " " + name + " " + std::to_string(hand.Round() % count + 1));
    co_await Seconds(0.5);
  };
  co_await hand.PlayLevel(plan);
}
