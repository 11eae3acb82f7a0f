// The reward screens and popups that nothing in this build opens, opened directly and played by finger: the
// stars-or-games tickets screen, the prop offer, the network popup and the seasonal popups. The screens a player
// reaches are played by finger alone in the walkthrough of all screens.
#include "../Walkthrough.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "framework/module/ModuleAttribute.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"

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
  if (!play.Step("start")) co_return;
  // A new player is taken into the first level; the screens open over it.
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() != nullptr; });
  co_await Seconds(3);

  // Nothing in the game asks for the stars-or-games section of the tickets screen.
  if (!play.Step("stars")) co_return;
  UIMgr::Open("GameTicketsAddUI", ArgTuple(ModuleType::MiniGame, 2));
  co_await Shown(play, "Games");
  co_await Seconds(0.5);
  co_await TapNamed(play, "Close");
  co_await Seconds(0.5);

  if (!play.Step("props")) co_return;
  // The offer comes at the end of care levels this build does not have.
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

  // The network popup shows only when the network goes during a load; the seasonal ones are opened by nothing.
  if (!play.Step("popups")) co_return;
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
