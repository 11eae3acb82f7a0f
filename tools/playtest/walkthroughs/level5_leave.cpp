// Leaving the skin care level during each of its steps: the way home is clean (no error, no sound left playing, no
// blocker), and playing again starts with her face untreated; after the last, the level is played to its end.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

VELMO_LONG_WALKTHROUGH(level5_leave, 2700) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachSkinLevel(hand);
  playtest::CarePlay plan = playtest::SkinPlay();
  for (int step = 1; step < 12; ++step) plan.leaveAt.push_back(step);
  plan.back = [&](int step) {
    // Her dark circle is on and opaque, as before any care (she herself is hidden while the opening plays).
    Node* circle = play.game.GetEngine().world.FindDeep("dark-circle-right");
    const auto* sprite = circle ? circle->Get<SpriteRenderer>() : nullptr;
    if (!sprite || !circle->ActiveSelf() || sprite->color.w != 1)
      log::Error("playing again after step {} starts without her dark circles", step);
  };
  co_await hand.PlayLevel(plan);
}
