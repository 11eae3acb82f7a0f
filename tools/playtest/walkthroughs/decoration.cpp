// The home decoration by touch: every room furnished route by route with stars and videos, each completion
// opening the next room, until the last room is finished and the player goes back home.
#include "../Walkthrough.h"
#include "decoration/SavedState.h"
#include "decoration/ZhXHomeCtrl.h"
#include "decoration/ZhuangXiuCtrl.h"
#include "engine/core/Log.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"

VELMO_WALKTHROUGH(decoration) {
  using namespace velmo;
  namespace Deco = Logic::ZhuangXiu;
  if (!play.Step("start")) co_return;
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() && ModuleMgr::Ins().CurModule()->IsGlobal(); });
  co_await Seconds(1);
  // Enough stars for four rooms; the home screen's decoration button is not in this build, so the mode is entered
  // as that button enters it.
  play.probe.SetPref("CurTotalStarCount", "20000");

  ModuleMgr::Ins().LoadModule("ZhuangXiuModule");

  for (int room = 1; room <= Deco::kRoomCount; ++room) {
    if (!play.Step("room" + std::to_string(room))) co_return;
    co_await WaitUntil([&] {
      auto* ctrl = Deco::ZhuangXiuCtrl::Ins();
      return ctrl && ctrl->mRoomCtrl && ctrl->room == room && play.probe.ScreenPointOf("Route1").has_value();
    });
    co_await Seconds(3.2);
    // The puppy offer: taken with a video in the first room, closed in the others.
    if (const auto offer = play.probe.ScreenPointOf(room == 1 ? "DogAdopt" : "DogClose")) {
      co_await play.finger.Tap(*offer);
      co_await Seconds(1);
    }
    if (!play.Step("furnish" + std::to_string(room))) co_return;
    for (int taps = 0; taps < 40 && !Deco::Save::RoomComplete(room); ++taps) {
      for (int r = 1; r <= Deco::kRouteCount && !Deco::Save::RoomComplete(room); ++r) {
        const auto at = play.probe.ScreenPointOf("Route" + std::to_string(r));
        if (!at || Deco::Save::BtnTypeOf(room, r) == Deco::kMax) continue;
        co_await play.finger.Tap(*at);
        co_await Seconds(1.6);
      }
    }
    if (!Deco::Save::RoomComplete(room)) {
      log::Error("room {} could not be finished by touch", room);
      co_return;
    }
    if (!play.Step("finished" + std::to_string(room))) co_return;
    co_await Seconds(2);
    if (room < Deco::kRoomCount) {
      // The finishing show, the next card's unlock and the switch.
      co_await WaitUntil([&] { return Deco::Save::RoomId() == room + 1; });
    } else {
      co_await Seconds(9);
    }
  }
  if (!play.Step("home")) co_return;
  // The last room becomes the home background.
  if (const auto setBg = play.probe.ScreenPointOf("DecoSetBG")) {
    co_await play.finger.Tap(*setBg);
    co_await Seconds(0.5);
  }
  if (!Deco::Save::ShowZhXHome() || Deco::Save::RoomIdBg() != Deco::kRoomCount)
    log::Error("the background switch did not take room {}", Deco::kRoomCount);
  const auto back = play.probe.ScreenPointOf("DecoBack");
  if (!back) {
    log::Error("no way back home");
    co_return;
  }
  co_await play.finger.Tap(*back);
  co_await Seconds(2);
  if (!ModuleMgr::Ins().CurModule() || !ModuleMgr::Ins().CurModule()->IsGlobal())
    log::Error("the player did not get back home");

  // Each finished room behind the home screen, shown as the home screen shows it when it opens.
  for (int room = 1; room <= Deco::kRoomCount; ++room) {
    if (!play.Step("behind-home" + std::to_string(room))) co_return;
    play.probe.SetPref("roomId_bg", std::to_string(room));
    UIMgr::Close("LoadUI");
    Logic::ZhuangXiuHome::ZhXHomeCtrl::Ins().Init();
    co_await Seconds(1.5);
    if (!Logic::ZhuangXiuHome::ZhXHomeCtrl::Ins().Shown()) log::Error("room {} is not behind the home screen", room);
  }
  Logic::ZhuangXiuHome::ZhXHomeCtrl::Ins().HideZhXHome();
}
