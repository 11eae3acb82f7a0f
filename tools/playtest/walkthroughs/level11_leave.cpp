// Leaving the scalp and hair care level during each of its steps: the way home is clean (no error, no sound left
// playing, no blocker), and playing again starts with her itchy, dry and unwashed; after the last, the level is
// played to its end.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

VELMO_LONG_WALKTHROUGH(level11_leave, 3600) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachScalpLevel(hand);
  playtest::CarePlay plan = playtest::ScalpPlay();
  for (int step = 1; step < 11; ++step) plan.leaveAt.push_back(step);
  plan.back = [&](int step) {
    World& world = play.game.GetEngine().world;
    // The dandruff is on, the foam off, the transition's black clear and the front view the one that shows.
    Node* flakes = world.FindDeep("Dandruff");
    if (!flakes || !flakes->ActiveInHierarchy())
      log::Error("playing again after step {} starts without dandruff", step);
    Node* foam = world.FindDeep("Foam");
    if (foam && foam->ActiveSelf()) log::Error("playing again after step {} starts foamed", step);
    Node* black = world.FindDeep("BlackBg");
    const auto* overlay = black ? black->Get<SpriteRenderer>() : nullptr;
    if (!overlay || overlay->color.w > 0.01f) log::Error("playing again after step {} starts behind black", step);
    Node* role = world.FindDeep("Role");
    for (const char* view : {"Crown", "Side", "Back", "CloseUp"})
      if (Node* n = role ? role->Find(view) : nullptr; n && n->ActiveSelf())
        log::Error("playing again after step {} starts with the {} view showing", step, view);
  };
  co_await hand.PlayLevel(plan);
}
