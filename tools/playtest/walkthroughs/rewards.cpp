// The reward screens and popups, opened directly (nothing in the game opens most of them yet) and played by
// finger: a won mini-game level pays its stars once and leads on, tickets are offered and granted, the seven-day
// sign-in pays its days, the prop offer and the small popups open and close.
#include "../Walkthrough.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "framework/module/ModuleAttribute.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilScreen.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelHooks.h"
#include "screens/models/SevenDaysModel.h"

namespace {

using namespace velmo;

// Taps a visible node by name, or logs that it is not on screen; more than once is mashing the same spot.
Routine TapNamed(playtest::Play& play, const std::string& name, int times = 1) {
  const auto at = play.probe.ScreenPointOf(name);
  if (!at) {
    log::Error("{} is not on screen", name);
    co_return;
  }
  for (int i = 0; i < times; ++i) {
    co_await play.finger.Tap(*at);
    co_await Seconds(0.15);
  }
}

Routine Shown(playtest::Play& play, const std::string& name) {
  co_await WaitUntil([&play, name] { return play.probe.ScreenPointOf(name).has_value(); });
}

void Expect(bool ok, std::string_view what) {
  if (!ok) log::Error("{}", what);
}

}  // namespace

VELMO_WALKTHROUGH(rewards) {
  using namespace velmo;
  using AppendSystem::_7Days::SevenDaysModel;
  using Logic::Global::EconomySystem::EconomyDataModel;
  using Logic::Global::UI::_PackMasterGameUI::MiniGameDataModel;
  if (!play.Step("start")) co_return;
  // A new player is taken into the first level; the screens open over it.
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() != nullptr; });
  co_await Seconds(3);
  // The packing game's first level stands in for a mini game that has just been won; it stays for the run.
  ModelHooks::runningModule = [] {
    return RunningModule{.sceneName = "PackMaster", .isMiniGame = true, .levelIndex = 2};
  };

  if (!play.Step("win")) co_return;
  UIMgr::Open("WinUI");
  co_await Shown(play, "Next");
  co_await Seconds(2.6);
  const int before = MiniGameDataModel::CurTotalStarCount();
  if (!play.Step("double")) co_return;
  co_await TapNamed(play, "Double", 3);
  co_await Seconds(1);
  if (!play.Step("home")) co_return;
  co_await TapNamed(play, "Home", 3);
  co_await Seconds(1.5);
  const int paid = MiniGameDataModel::CurTotalStarCount() - before;
  Expect(paid == 200 || paid == 300 || paid == 500, "the doubled win did not pay once");
  UIMgr::Close("WinUI");  // as leaving the mini game does

  if (!play.Step("tickets")) co_return;
  EconomyDataModel::MiniGameTicketsCount(1);
  UIMgr::Open("GameTicketsAddUI", ArgTuple(ModuleType::MiniGame, 0));
  co_await Shown(play, "Watch");
  co_await Seconds(0.5);
  co_await TapNamed(play, "Watch", 3);
  co_await Seconds(1);
  Expect(EconomyDataModel::MiniGameTicketsCount() == 6, "the ticket grant did not pay five once");

  if (!play.Step("stars")) co_return;
  UIMgr::Open("GameTicketsAddUI", ArgTuple(ModuleType::MiniGame, 2));
  co_await Shown(play, "Games");
  co_await Seconds(0.5);
  co_await TapNamed(play, "Close");
  co_await Seconds(0.5);

  if (!play.Step("signin")) co_return;
  const int stars = MiniGameDataModel::CurTotalStarCount();
  UIMgr::Open("SevenDaysPanel");
  co_await Shown(play, "Claim");
  co_await Seconds(0.6);
  co_await TapNamed(play, "Claim", 3);
  co_await Seconds(3.5);
  Expect(MiniGameDataModel::CurTotalStarCount() == stars + 50, "day 1 did not pay its 50 stars once");
  Expect(SevenDaysModel::Instance().RewardDay() == 2, "day 1 was not claimed");
  co_await TapNamed(play, "Claim");
  co_await Seconds(6);  // the video, then the claim's own pause
  Expect(SevenDaysModel::Instance().RewardDay() == 3, "the video did not claim day 2");
  co_await TapNamed(play, "Close");
  co_await Seconds(0.6);

  if (!play.Step("props")) co_return;
  bool unlocked = false;
  // The offered look, as a care level would hand it over.
  const SpritePtr dress =
      play.game.GetEngine().Service<ContentLibrary>().FindSprite("screens/reward/reward#item_dress");
  UIMgr::Open("PropsUnlockUI",
              ArgTuple(dress, std::function<void()>([&unlocked] { unlocked = true; }), std::function<void()>()));
  co_await Shown(play, "Unlock");
  co_await Seconds(2.2);
  co_await TapNamed(play, "Unlock", 2);
  co_await Seconds(1);
  Expect(unlocked, "the prop was not unlocked");

  if (!play.Step("popups")) co_return;
  Util::ShowTips("Tickets are full!");
  UIMgr::Open("SingleBtnPopupUI");
  co_await Shown(play, "Ok");
  co_await Seconds(0.6);
  co_await TapNamed(play, "Ok");
  for (const char* seasonal : {"ShengDanUI", "ShiJieBeiUI"}) {
    UIMgr::Open(seasonal);
    co_await Shown(play, "Present");
    co_await Seconds(0.3);
    co_await TapNamed(play, "Close");
    co_await Seconds(0.3);
  }
  co_await Seconds(3);
}
