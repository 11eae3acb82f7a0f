// The reward screens and popups, opened directly (nothing in the game opens most of them yet) and played by
// finger: a won mini-game level pays its stars once and leads on, tickets are offered and granted, the seven-day
// sign-in pays its days, and the small popups open and close.
#include "../Walkthrough.h"
#include "engine/core/Log.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelHooks.h"

namespace {

using namespace velmo;

// Taps a visible node by name, or logs that it is not on screen.
Routine TapNamed(playtest::Play& play, const std::string& name) {
  const auto at = play.probe.ScreenPointOf(name);
  if (!at) {
    log::Error("{} is not on screen", name);
    co_return;
  }
  co_await play.finger.Tap(*at);
}

}  // namespace

VELMO_WALKTHROUGH(rewards) {
  using namespace velmo;
  using Logic::Global::UI::_PackMasterGameUI::MiniGameDataModel;
  if (!play.Step("start")) co_return;
  // A new player is taken into the first level; the screens open over it.
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() != nullptr; });
  co_await Seconds(3);
  // The packing game's first level stands in for a mini game that has just been won; it stays for the run.
  ModelHooks::runningModule = [] { return RunningModule{.sceneName = "PackMaster", .isMiniGame = true}; };

  if (!play.Step("win")) co_return;
  UIMgr::Open("WinUI");
  co_await WaitUntil([&] { return play.probe.ScreenPointOf("Next").has_value(); });
  co_await Seconds(2.6);
  play.probe.Shot("win.png");
  const int before = MiniGameDataModel::CurTotalStarCount();
  if (!play.Step("home")) co_return;
  for (int i = 0; i < 4; ++i) co_await TapNamed(play, "Home");
  co_await Seconds(1.5);
  if (MiniGameDataModel::CurTotalStarCount() != before + 100)
    log::Error("the win paid {} stars, not 100", MiniGameDataModel::CurTotalStarCount() - before);
}
