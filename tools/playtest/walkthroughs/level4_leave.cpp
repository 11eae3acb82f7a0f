// Leaving the face, brow and hair care level during each of its steps: the way home is clean (no error, no sound
// left playing, no blocker), and playing again starts with her face unwashed; after the last, the level is played
// to its end.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

VELMO_LONG_WALKTHROUGH(level4_leave, 3300) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachFaceCareLevel(hand);
  playtest::CarePlay plan = playtest::FaceCarePlay();
  for (int step = 1; step < 13; ++step) plan.leaveAt.push_back(step);
  plan.back = [&](int step) {
    // The dirt on her face is on and opaque, as before any care (she herself is unseen while the opening plays).
    Node* dirt = play.game.GetEngine().world.FindDeep("face-dirt");
    const auto* sprite = dirt ? dirt->Get<SpriteRenderer>() : nullptr;
    if (!sprite || !dirt->ActiveSelf() || sprite->color.w != 1)
      log::Error("playing again after step {} starts with her face washed", step);
  };
  co_await hand.PlayLevel(plan);
}
