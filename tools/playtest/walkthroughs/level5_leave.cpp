// Leaving the skin care level during each of its steps: the way home is clean (no error, no sound left playing, no
// blocker), and playing again starts with her face untreated.
#include "../Walkthrough.h"
#include "../care/SkinLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/util/UtilScreen.h"

namespace {

// Her dark circle is on and opaque, as before any care (she herself is hidden while the opening plays).
bool Untreated(velmo::playtest::Play& play) {
  velmo::Node* circle = play.game.GetEngine().world.FindDeep("dark-circle-right");
  const auto* sprite = circle ? circle->Get<velmo::SpriteRenderer>() : nullptr;
  return sprite && circle->ActiveSelf() && sprite->color.w == 1;
}

}  // namespace

VELMO_LONG_WALKTHROUGH(level5_leave, 2400) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachSkinLevel(play, hand);
  for (int leave = 1; leave < 12; ++leave) {
    if (!play.Step("leave at " + playtest::SkinSteps()[static_cast<std::size_t>(leave)])) co_return;
    for (int step = 0; step < leave; ++step) co_await playtest::PlaySkinStep(hand, step);
    co_await WaitUntil([leave] { return BaseStepMgr::CurStepIndex == leave; });
    co_await Seconds(2.5);  // in the middle of the step
    co_await hand.LeaveAndComeBack("Level5", leave);
    if (!Untreated(play)) log::Error("playing again after step {} starts without her dark circles", leave);
  }
}
