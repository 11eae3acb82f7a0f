// Leaving the dog level during each of its steps: the way home is clean (no error, no sound left playing, no
// blocker), and playing again starts with the puppy dirty.
#include "../Walkthrough.h"
#include "../care/DogLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/core/Log.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/UtilScreen.h"

namespace {

using namespace velmo;

bool InSalon() {
  const BaseModule* level = ModuleMgr::Ins().CurModule();
  return level && level->SceneName() == "Level2";
}

// The coat the puppy wears now.
std::string Coat(playtest::Play& play) {
  Node* body = play.game.GetEngine().world.FindDeep("Body");
  const Rig* rig = body ? body->Get<Rig>() : nullptr;
  const SpriteRenderer* coat = rig ? rig->Slot("shenti") : nullptr;
  return coat && coat->GetSprite() ? coat->GetSprite()->name : "";
}

}  // namespace

VELMO_LONG_WALKTHROUGH(level2_leave, 2400) {
  playtest::CareHand hand(play);
  co_await WaitUntil(InSalon);
  const std::string dirty = "body-dirty";
  for (int leave = 1; leave < 14; ++leave) {
    if (!play.Step("leave at " + playtest::DogSteps()[static_cast<std::size_t>(leave)])) co_return;
    for (int step = 0; step < leave; ++step) co_await playtest::PlayDogStep(hand, step);
    co_await WaitUntil([leave] { return BaseStepMgr::CurStepIndex == leave; });
    co_await Seconds(2.5);  // in the middle of the step
    co_await hand.Tap("BtnBackHome");
    co_await hand.Tap("BtnConfirm");
    co_await WaitUntil([] { return !InSalon(); });
    if (!co_await hand.Await("Play", 20)) co_return;
    co_await Seconds(1);
    if (Util::RayMaskOpen()) log::Error("the blocker is still up at home after leaving at step {}", leave);
    for (const EffectSource* source : AudioMgr::Ins().workPool())
      if (source->isPlaying() && source->loop) log::Error("a looping sound plays on at home after step {}", leave);
    co_await hand.Tap("Play");
    co_await WaitUntil(InSalon);
    co_await Seconds(1.5);
    if (Coat(play) != dirty) log::Error("playing again after step {} starts with '{}', not dirty", leave, Coat(play));
  }
}
