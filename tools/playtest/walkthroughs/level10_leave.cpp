// Leaving the wound-care level during each of its steps: the way home is clean (no error, no sound left playing,
// no blocker), and playing again starts with the girl as she came.
#include "../Walkthrough.h"
#include "../care/GirlLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/core/Log.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/UtilScreen.h"

namespace {

using namespace velmo;

bool InLevel() {
  const BaseModule* level = ModuleMgr::Ins().CurModule();
  return level && level->SceneName() == "Level10";
}

// The face she wears now.
std::string Face(playtest::Play& play) {
  Node* girl = play.game.GetEngine().world.FindDeep("Girl");
  const Rig* rig = girl ? girl->Get<Rig>() : nullptr;
  const SpriteRenderer* face = rig ? rig->Slot("tou") : nullptr;
  return face && face->GetSprite() ? face->GetSprite()->name : "";
}

}  // namespace

VELMO_LONG_WALKTHROUGH(level10_leave, 3600) {
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachGirlLevel(hand, play);
  co_await Seconds(1);
  const std::string hurt = Face(play);
  const playtest::GirlChoices choices;
  for (int leave = 0; leave < 14; ++leave) {
    if (!play.Step("leave at " + playtest::GirlSteps()[static_cast<std::size_t>(leave)])) co_return;
    for (int step = 0; step < leave; ++step) co_await playtest::PlayGirlStep(hand, play, step, choices);
    co_await WaitUntil([leave] { return BaseStepMgr::CurStepIndex == leave; });
    co_await Seconds(2.5);                             // in the middle of the step
    if (hand.At("Close")) co_await hand.Tap("Close");  // the sign-in gifts, over the first start
    co_await hand.Tap("BtnBackHome");
    co_await hand.Tap("BtnConfirm");
    co_await WaitUntil([] { return !InLevel(); });
    if (!co_await hand.Await("Play", 20)) co_return;
    co_await Seconds(1);
    if (Util::RayMaskOpen()) log::Error("the blocker is still up at home after leaving at step {}", leave);
    for (const EffectSource* source : AudioMgr::Ins().workPool())
      if (source->isPlaying() && source->loop) log::Error("a looping sound plays on at home after step {}", leave);
    co_await hand.Tap("Play");
    co_await WaitUntil(InLevel);
    co_await Seconds(1.5);
    if (Face(play) != hurt)
      log::Error("playing again after step {} starts with '{}', not '{}'", leave, Face(play), hurt);
  }
}
