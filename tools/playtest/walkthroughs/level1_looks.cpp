// The face care level with every hair clip, every needle, every hairstyle and every outfit put on in turn: the level
// is played twice to the hair step, going home between plays, and a third time to the finish, so that each clip and
// needle has a round; the hairstyles and outfits go on one after another, the first again after the last. After each
// pick only the picked style shows on her.
#include <fmt/format.h>

#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/core/Log.h"

VELMO_LONG_WALKTHROUGH(level1_looks, 1800) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachMakeupOffLevel(hand);
  playtest::CarePlay plan = playtest::MakeupOffPlay();
  plan.leaveAt = {11, 11};
  plan.newRound = [](playtest::CarePlay& p, int round) {
    p.cards[3] = {round % 3};
    p.cards[7] = {round % 3};
    p.cards[11] = p.cards[12] = {0, 1, 2, 3, 0};
  };
  plan.newRound(plan, 0);
  // The style of the last pick is on her, and no other; her own hair and top are gone from the first pick.
  plan.after = [&](int step, Gesture gesture) -> Routine {
    if (gesture != Gesture::Next || (step != 11 && step != 12)) co_return;
    const char* kind = step == 11 ? "Front" : "Outfit";
    for (int i = 1; i <= 4; ++i)
      if (hand.Shows(fmt::format("{}{}", kind, i)) != (i == 1))
        log::Error("after the {} strip's last pick (the first card), {}{} {}", step == 11 ? "hair" : "outfit", kind, i,
                   i == 1 ? "is not on her" : "is on her too");
  };
  co_await hand.PlayLevel(plan);
}
