// The ear care level by finger, from a new player's start through the eleven steps to the photo and the finish
// screen. On the way: the wax is offered to the tweezers only piece by piece, in its order, and each thread is
// pulled by a new press, not by the finger that brought it.
#include <fmt/ranges.h>

#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "caretools/tool/PlayerWait.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

VELMO_LONG_WALKTHROUGH(level7, 1200) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachEarLevel(hand);
  playtest::CarePlay plan = playtest::EarPlay();
  const std::vector<std::string> wax{"Kuai1", "Kuai2", "Pian1", "Pian2", "Pian3"};
  std::size_t next = 0;
  int pulls = 0;
  plan.before = [&](int step, Gesture gesture) -> Routine {
    if (step == 7 && gesture == Gesture::Drag) {
      // One piece at a time is there to take, the next of the order.
      std::vector<std::string> offered;
      for (const PlayerWait& wait : PlayerWaits::Now())
        if (wait.gesture == Gesture::Drag && wait.target) offered.push_back(wait.target->Name());
      if (offered.size() != 1 || next >= wax.size() || offered[0] != wax[next])
        log::Error("the wax is offered as {} where {} alone comes next", fmt::join(offered, ", "),
                   next < wax.size() ? wax[next] : "nothing");
      ++next;
    }
    if (step == 5 && gesture == Gesture::Hold) ++pulls;
    co_return;
  };
  co_await hand.PlayLevel(plan);
  if (next != wax.size()) log::Error("the tweezers took {} pieces of wax, not five", next);
  if (pulls < 3) log::Error("the threads were pulled by {} presses, not one for each of three", pulls);
}
