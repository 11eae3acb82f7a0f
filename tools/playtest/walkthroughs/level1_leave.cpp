// Leaving the face care level during each of its steps: the way home is clean (no error, no sound left playing, no
// blocker), and playing again starts with her made up and in her jewellery; after the last, the level is played to
// its end.
#include <string_view>

#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"

VELMO_LONG_WALKTHROUGH(level1_leave, 2700) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachMakeupOffLevel(hand);
  playtest::CarePlay plan = playtest::MakeupOffPlay();
  for (int step = 1; step < 13; ++step) plan.leaveAt.push_back(step);
  plan.back = [&](int step) {
    World& world = play.game.GetEngine().world;
    for (const char* layer : {"lipstick", "shadow-right", "liner-left", "brow-drawn-right", "false-lash-right"}) {
      Node* node = world.FindDeep(layer);
      const auto* sprite = node ? node->Get<SpriteRenderer>() : nullptr;
      if (!sprite || !node->ActiveSelf() || sprite->color.w != 1)
        log::Error("playing again after step {} starts without her {}", step, layer);
    }
    Node* girl = world.FindDeep("Girl");
    Rig* rig = girl ? girl->Get<Rig>() : nullptr;
    for (const char* slot : {"01_xianglian_01", "01_z_erhuan_01", "01_y_erhuan_01", "01_z_wzy_sypt_01"}) {
      const SpriteRenderer* sr = rig ? rig->Slot(slot) : nullptr;
      const auto& sprite = sr ? sr->GetSprite() : nullptr;
      if (!sprite || std::string_view(sprite->name).find("Transparent") != std::string_view::npos)
        log::Error("playing again after step {} starts without her {}", step, slot);
    }
  };
  co_await hand.PlayLevel(plan);
}
