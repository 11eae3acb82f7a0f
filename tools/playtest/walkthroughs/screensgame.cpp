// The in-level screens played by finger over the first care level, where the game takes a new player: the leave
// popup, a story choice, the photo taken over the level, the finish screen's wipe, reveal and home; then, from the
// hub, the album and its viewer and the loading screen. Played again on the same save, it starts in the hub and
// finds the earlier photos in the album.
#include <string>

#include "../Walkthrough.h"
#include "engine/core/Log.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "screens/album/GalleryGridAdapter.h"
#include "screens/album/GalleryUI.h"
#include "screens/models/MiniGameDataModel.h"

namespace {

using namespace velmo;
using MakeUp::Scripts::UI::GalleryUI::GalleryUI;

// Waits until a node of that name shows, up to `seconds`; logs when it does not.
Routine Shown(playtest::Play& play, std::string name, double seconds = 3) {
  double waited = 0;
  while (!play.probe.ScreenPointOf(name) && waited < seconds) {
    co_await Seconds(0.1);
    waited += 0.1;
  }
  if (!play.probe.ScreenPointOf(name)) log::Error("{} did not show in step {}", name, play.step);
}

Routine Press(playtest::Play& play, std::string name) {
  co_await Shown(play, name);
  if (const auto at = play.probe.ScreenPointOf(name)) co_await play.finger.Tap(*at);
}

bool Open(const std::string& screen) { return UIMgr::Get(screen) && UIMgr::Get(screen)->activeSelf(); }

// The part played over the level a new player is taken to.
Routine InLevel(playtest::Play& play) {
  using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
  const int photosBefore = GalleryUI::CurNativePhotoCount();
  if (!play.Step("leave")) co_return;
  co_await Press(play, "BtnBackHome");
  co_await Shown(play, "BtnCancel");
  co_await Seconds(0.5);

  if (!play.Step("stay")) co_return;
  co_await Press(play, "BtnCancel");
  co_await Seconds(0.5);
  if (Open("DoubleBtnPopupUI") || !Open("GameUI")) log::Error("staying did not just close the popup");

  if (!play.Step("choices")) co_return;
  bool free = false;
  UIMgr::Open("SelectUI", ArgTuple(std::function<void()>([&free] { free = true; }), std::string("ID_9113"),
                                   std::string("ID_9114")));
  co_await Seconds(0.8);

  if (!play.Step("choose")) co_return;
  co_await Press(play, "BtnLeft");
  co_await Seconds(0.5);
  if (!free || Open("SelectUI")) log::Error("the free choice did not run and close");

  if (!play.Step("frame")) co_return;
  EventMgr::Notify(EStep::OnLevelEnd);
  UIMgr::Open("CaptureUI");
  co_await Shown(play, "BtnCapture");
  co_await Seconds(0.5);

  if (!play.Step("flash")) co_return;
  co_await Press(play, "BtnCapture");
  co_await Seconds(1.6);

  if (!play.Step("photo")) co_return;
  co_await play.finger.Tap({540, 960});  // blocked while the effect runs
  co_await WaitUntil([] { return !Open("CaptureUI"); });
  if (GalleryUI::CurNativePhotoCount() != photosBefore + 1) log::Error("the photo was not counted");

  if (!play.Step("finish")) co_return;
  const int stars = MiniGameDataModel::CurTotalStarCount();
  co_await Shown(play, "Knob");
  co_await Seconds(1.5);
  if (const auto knob = play.probe.ScreenPointOf("Knob"))
    co_await play.finger.Drag(*knob, *knob + glm::vec2(-80, 0), 0.6);

  if (!play.Step("reveal")) co_return;
  co_await Shown(play, "BtnContinue", 5);
  co_await Seconds(0.5);

  if (!play.Step("home")) co_return;
  co_await Press(play, "BtnBackHomeLeft");
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() && ModuleMgr::Ins().CurModule()->IsGlobal(); });
  co_await Seconds(2);
  if (MiniGameDataModel::CurTotalStarCount() != stars) log::Error("home paid stars");
}

}  // namespace

VELMO_WALKTHROUGH(screensgame) {
  using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
  if (!play.Step("start")) co_return;
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() != nullptr; });
  co_await Seconds(3);
  const int photosBefore = GalleryUI::CurNativePhotoCount();
  const bool newPlayer = Open("GameUI");
  if (!newPlayer && photosBefore == 0) log::Error("a returning player has no photos");
  if (newPlayer) co_await InLevel(play);

  if (!play.Step("album")) co_return;
  co_await Press(play, "Album");  // the top bar's photo button
  co_await Shown(play, "BtnReturn");
  co_await Seconds(1.5);
  if (auto* album = dynamic_cast<GalleryUI*>(UIMgr::Get("GalleryUI"))) {
    int shown = 0;
    for (const auto& cell : album->mainAdapter->Cells()) shown += cell->itemIndex >= 0 && !cell->maxImgPath.empty();
    if (shown != std::min(GalleryUI::CurNativePhotoCount(), 9)) log::Error("the album shows {} photos", shown);
  }

  if (!play.Step("viewer")) co_return;
  co_await Press(play, "MaskPhoto");
  co_await Shown(play, "BtnSave");
  co_await Seconds(0.8);

  if (!play.Step("save")) co_return;
  co_await Press(play, "BtnSave");
  co_await Seconds(0.5);
  co_await Press(play, "BtnClose");
  co_await Seconds(0.6);
  co_await Press(play, "BtnReturn");
  co_await Seconds(0.8);
  if (Open("GalleryUI")) log::Error("the album did not close");

  if (!play.Step("loading")) co_return;
  UIMgr::Open("LoadUI");
  co_await Seconds(0.3);
  EventMgr::Notify(ELoadUI::OnUpdateProgress, ArgTuple(0.7f));
  co_await Seconds(1.2);

  if (!play.Step("loaded")) co_return;
  UIMgr::Close("LoadUI");
  co_await Seconds(0.6);
}
