// Leaving the foot and nail care level during each of its steps: the way home is clean (no error, no sound left
// playing, no blocker), and playing again starts with the foot red and its nails dirty.
#include "../Walkthrough.h"
#include "../care/FootLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace {

// The redness and the first dirty nail are on and opaque, as before any care.
bool Untreated(velmo::playtest::Play& play) {
  for (const char* name : {"Redness", "Dirty1"}) {
    velmo::Node* layer = play.game.GetEngine().world.FindDeep(name);
    const auto* sprite = layer ? layer->Get<velmo::SpriteRenderer>() : nullptr;
    if (!sprite || !layer->ActiveSelf() || sprite->color.w != 1) return false;
  }
  return true;
}

}  // namespace

VELMO_LONG_WALKTHROUGH(level6_leave, 3000) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachFootLevel(play, hand);
  for (int leave = 1; leave < 11; ++leave) {
    if (!play.Step("leave at " + playtest::FootSteps()[static_cast<std::size_t>(leave)])) co_return;
    for (int step = 0; step < leave; ++step) co_await playtest::PlayFootStep(hand, step);
    co_await WaitUntil([leave] { return BaseStepMgr::CurStepIndex == leave; });
    co_await Seconds(2.5);  // in the middle of the step
    co_await hand.LeaveAndComeBack("Level6", leave);
    if (!Untreated(play)) log::Error("playing again after step {} starts with the foot treated", leave);
  }
}
