// Leaving the lip care level during each of its steps: the way home is clean (no error, no sound left playing, no
// blocker), and playing again starts with her lips as she came, under the old lipstick; after the last, the level
// is played to its end. In the balm step the second jar is tapped first and the level is left right after the
// first jar's tap, the two jars' clips and their sounds still to come: home is then silent, not only free of loops.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"

VELMO_LONG_WALKTHROUGH(level3_leave, 2700) {
  using namespace velmo;
  constexpr int kBalm = 5;
  playtest::CareHand hand(play);
  co_await playtest::ReachLipLevel(hand);
  playtest::CarePlay plan = playtest::LipPlay();
  for (int step = 1; step < 7; ++step)
    if (step != kBalm) plan.leaveAt.push_back(step);
  const auto fresh = [&](int step) {
    World& world = play.game.GetEngine().world;
    const auto sprite = [&](const char* name) {
      Node* node = world.FindDeep(name);
      return node ? node->Get<SpriteRenderer>() : nullptr;
    };
    // The old lipstick on and her brows drawn together, every later look off, the foam there and clear, the cracks
    // to come.
    for (const char* first : {"mouth-old-lipstick", "brows-sore"}) {
      const SpriteRenderer* look = sprite(first);
      if (!look || !look->GetNode().ActiveSelf() || look->color.w != 1)
        log::Error("playing again after step {} starts without {}", step, first);
    }
    for (const char* later : {"mouth-dead-skin", "mouth-blisters", "mouth-cracks", "mouth-soft", "balm", "Lipstick1",
                              "Lipstick2", "scrub-1", "ointment-1", "brows-eased"}) {
      const SpriteRenderer* look = sprite(later);
      if (!look || look->GetNode().ActiveSelf())
        log::Error("playing again after step {} starts with {} {}", step, later, look ? "on" : "missing");
    }
    const SpriteRenderer* foam = sprite("foam");
    if (!foam || !foam->GetNode().ActiveSelf() || foam->color.w != 0)
      log::Error("playing again after step {} starts without the clear foam", step);
  };
  plan.back = fresh;
  // The balm step: jar 2 first, then jar 1, and home right after jar 1's tap.
  bool left = false;
  plan.before = [&](int step, Gesture gesture) -> Routine {
    if (step != kBalm || gesture != Gesture::Tap || left) co_return;
    left = true;
    co_await hand.Tap("Jar2");
    co_await Seconds(2.5);  // its clip is done
    co_await hand.Tap("Jar1");
    co_await hand.LeaveAndComeBack(plan.scene, step, [&] {
      for (const EffectSource* source : AudioMgr::Ins().workPool())
        if (source->isPlaying() && source->clip && source->clip->file.find("level03") != std::string::npos)
          log::Error("a sound of the level plays on at home after leaving at the second jar: {}", source->clip->file);
    });
    fresh(step);
  };
  co_await hand.PlayLevel(plan);
  if (!left) log::Error("the balm step was never left at its second jar");
}
