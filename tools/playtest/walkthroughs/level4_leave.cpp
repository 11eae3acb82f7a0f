// Leaving the face, brow and hair care level during each of its steps: the way home is clean (no error, no sound
// left playing, no blocker), and playing again starts with her face unwashed.
#include "../Walkthrough.h"
#include "../care/FaceCareLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace {

// The dirt on her face is on and opaque, as before any care (she herself is unseen while the opening plays).
bool Untreated(velmo::playtest::Play& play) {
  velmo::Node* dirt = play.game.GetEngine().world.FindDeep("face-dirt");
  const auto* sprite = dirt ? dirt->Get<velmo::SpriteRenderer>() : nullptr;
  return sprite && dirt->ActiveSelf() && sprite->color.w == 1;
}

}  // namespace

VELMO_LONG_WALKTHROUGH(level4_leave, 3000) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachFaceCareLevel(play, hand);
  for (int leave = 1; leave < 13; ++leave) {
    if (!play.Step("leave at " + playtest::FaceCareSteps()[static_cast<std::size_t>(leave)])) co_return;
    for (int step = 0; step < leave; ++step) co_await playtest::PlayFaceCareStep(hand, step);
    co_await WaitUntil([leave] { return BaseStepMgr::CurStepIndex == leave; });
    co_await Seconds(2.5);  // in the middle of the step
    co_await hand.LeaveAndComeBack("Level4", leave);
    if (!Untreated(play)) log::Error("playing again after step {} starts with her face washed", leave);
  }
}
