// Leaving the ear care level during each of its steps: the way home is clean (no error, no sound left playing, no
// blocker), and playing again starts with her earphones on and her ear as it came; after the last, the level is
// played to its end.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

VELMO_LONG_WALKTHROUGH(level7_leave, 3300) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachEarLevel(hand);
  playtest::CarePlay plan = playtest::EarPlay();
  for (int step = 1; step < 11; ++step) plan.leaveAt.push_back(step);
  plan.back = [&](int step) {
    // Every earring, the grime and the hair are on again, and the canal stage is off.
    for (const char* name : {"erhaun_z_2", "erhuan_z_1", "erhaun_y_1", "erhuan_y_2", "Dirt", "Hair"}) {
      Node* part = play.game.GetEngine().world.FindDeep(name);
      if (!part || !part->ActiveSelf()) log::Error("playing again after step {} starts with '{}' gone", step, name);
    }
    Node* canal = play.game.GetEngine().world.FindDeep("Step4");
    if (canal && canal->ActiveSelf()) log::Error("playing again after step {} starts in the canal", step);
  };
  co_await hand.PlayLevel(plan);
}
