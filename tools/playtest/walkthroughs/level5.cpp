// The skin care level by finger, from its start through the twelve steps to the photo and the finish screen; the
// dark circles with a patch. A new player is taken into the first care level; she goes home from it and, with her
// place in the care order set to this level (the third), presses play.
#include "../Walkthrough.h"
#include "../care/SkinLevel.h"
#include "framework/module/ModuleMgr.h"

namespace {

velmo::Routine PlayLevel5(velmo::playtest::Play& play, bool massager) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() != nullptr; });
  co_await Seconds(3);
  co_await hand.Tap("BtnBackHome");
  co_await hand.Tap("BtnConfirm");
  if (!co_await hand.Await("Play", 20)) co_return;
  play.probe.SetPref("carelevel", "3");
  co_await Seconds(1);
  co_await hand.Tap("Play");
  co_await WaitUntil([] {
    const BaseModule* level = ModuleMgr::Ins().CurModule();
    return level && level->SceneName() == "Level5";
  });
  const auto& steps = playtest::SkinSteps();
  for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
    if (!play.Step(steps[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlaySkinStep(hand, step, massager);
  }
}

}  // namespace

VELMO_WALKTHROUGH(level5) { return PlayLevel5(play, false); }

// The same with the cool roller on the dark circles.
VELMO_WALKTHROUGH(level5_massager) { return PlayLevel5(play, true); }
