// Leaving the foot and nail care level during each of its steps: the way home is clean (no error, no sound left
// playing, no blocker), and playing again starts with the foot red and its nails dirty; after the last, the level is
// played to its end.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

VELMO_LONG_WALKTHROUGH(level6_leave, 3300) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachFootLevel(hand);
  playtest::CarePlay plan = playtest::FootPlay();
  for (int step = 1; step < 11; ++step) plan.leaveAt.push_back(step);
  plan.back = [&](int step) {
    // The redness and the first dirty nail are on and opaque, as before any care.
    for (const char* name : {"Redness", "Dirty1"}) {
      Node* layer = play.game.GetEngine().world.FindDeep(name);
      const auto* sprite = layer ? layer->Get<SpriteRenderer>() : nullptr;
      if (!sprite || !layer->ActiveSelf() || sprite->color.w != 1)
        log::Error("playing again after step {} starts with the foot treated ({})", step, name);
    }
  };
  co_await hand.PlayLevel(plan);
}
