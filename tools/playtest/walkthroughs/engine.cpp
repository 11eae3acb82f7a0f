// The game starts from its shipped files to the hub, and the first scene answers a finger: pressing the button
// makes the puppy wag.
#include "../Walkthrough.h"
#include "app/EngineDemo.h"
#include "engine/core/Log.h"
#include "framework/config/ConfigMgr.h"
#include "framework/module/ModuleMgr.h"

VELMO_WALKTHROUGH(engine) {
  using namespace velmo;
  if (!play.Step("start")) co_return;
  co_await WaitUntil([&] { return play.probe.ScreenPointOf("PlayButton").has_value(); });
  // Offline, with no server set: the configuration is the copy shipped with the game.
  const BaseModule* hub = ModuleMgr::Ins().CurModule();
  if (!hub || !hub->IsGlobal()) log::Error("the hub is not the current module");
  if (ConfigMgr::Ins().ConfigModel.CareGameOrder != std::vector<int>{2, 10, 5, 4})
    log::Error("the shipped configuration was not the one read");

  if (!play.Step("look")) co_return;
  co_await Seconds(1);
  const auto at = play.probe.ScreenPointOf("PlayButton");
  if (!at) {
    log::Error("the button is not on screen");
    co_return;
  }
  if (!play.Step("press")) co_return;
  co_await play.finger.Tap(*at);
  co_await Seconds(0.5);
  auto* demo = play.game.GetEngine().world.Find("Demo")->Get<app::EngineDemo>();
  auto* rig = play.game.GetEngine().world.Find("Demo/Puppy")->Get<Rig>();
  if (!demo || demo->presses != 1 || rig->Playing(1) != "wag") log::Error("the puppy did not answer the button");
  co_await Seconds(2.5);
}
