// The game starts from its shipped files to the hub and shows a new player the first screen that answers a
// finger: the first care level, or the care-level list while that level is not in this build. Quit and started
// again the next day, it takes the returning player to the home screen, on a save that remembers the quit.
#include "../Walkthrough.h"
#include "app/Game.h"
#include "engine/core/Log.h"
#include "framework/config/ConfigMgr.h"
#include "framework/module/ModuleMgr.h"

VELMO_WALKTHROUGH(engine) {
  using namespace velmo;
  if (play.life == 1) {
    if (!play.game.Pref("LastQuitGameTime")) log::Error("quitting did not store when the player quit");
    co_await WaitUntil([&] { return play.probe.ScreenPointOf("Decorate").has_value(); });
    co_return;
  }
  if (!play.Step("start")) co_return;
  const auto firstScreen = [&] {
    const BaseModule* module = ModuleMgr::Ins().CurModule();
    return (module && module->CurModuleType() == ModuleType::Care) || play.probe.ScreenPointOf("Urge").has_value();
  };
  co_await WaitUntil(firstScreen);
  // Offline, with no server set: the configuration is the copy shipped with the game.
  if (ConfigMgr::Ins().ConfigModel.CareGameOrder != std::vector<int>{2, 10, 5, 1, 4, 6, 3, 9, 7, 8, 11})
    log::Error("the shipped configuration was not the one read");
  if (!play.Step("look")) co_return;
  co_await Seconds(1);
  play.Restart(playtest::NextDayAt(10));
}
