/*
 * Sets up the home screen and routes its four buttons. The care and decoration buttons check that
 * their module exists, close the home screens and load it; the two list buttons go through the
 * loading screen. The same set-up opens the top bar, the reward bubble and the seven-day panel,
 * and picks the plain background or the decorated room. Closing the screen hides the room again.
 */
#include "screens/home/HomeNewUI.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/TypedPrefs.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "screens/ScreenHooks.h"
#include "screens/ScreenParts.h"
#include "screens/game/PlayLinks.h"
#include "screens/home/TopCommonUI.h"
#include "screens/models/SevenDaysCommand.h"
#include "services/bubble/BubbleAD.h"

namespace velmo {

VELMO_REGISTER(HomeNewUI);

namespace {

constexpr const char* kHomeScreens[] = {"HomeNewUI", "TopCommonUI", "BubbleAD"};

// Closes the bar and the bubble along with home, since they are screens of their own and would
// stay over whatever comes next.
void CloseHomeScreens() {
  for (const char* screen : kHomeScreens) UIMgr::Close(screen);
}

}  // namespace

int HomeNewUI::ShowZhXHome() { return TypedPrefs::Store().GetInt("showZhXHome", 0); }
// A player with no saved day starts at day 1.
int HomeNewUI::DayNum() { return TypedPrefs::Store().GetInt("dayNum", 1); }
void HomeNewUI::DayNum(int value) { TypedPrefs::Store().SetInt("dayNum", value); }

bool HomeNewUI::Built(std::string_view moduleName) {
  if (ModuleRegistry::Has(moduleName)) return true;
  // Closing the home screens first would leave the player on an empty screen.
  log::Info("module {} is not part of this build; the home screen stays", moduleName);
  return false;
}

void HomeNewUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  // The top bar and bubble are closed here and opened again below, so they start afresh in home's
  // mode and lane.
  for (const char* screen : {"SelectUI", "SelectUI_2", "TopCommonUI", "BubbleAD"}) UIMgr::Close(screen);
  TopCommonUI::Open(0);
  // The reward bubble drifts between the logo and the play button, over neither.
  Logic::Global::UI::BubbleAD::OpenWithin(bubbleLane.Get());
  using Logic::Global::UI::PlayLinks;
  if (adInsideCtrl && PlayLinks::startAdInside) PlayLinks::startAdInside(*adInsideCtrl, 0);

  StageExtension::BindEvent(btn_startGame.Get(), [] {
    // The next care module is worked out at the tap, not at set-up, so progress made in between
    // counts.
    if (!Built(ModuleMgr::Ins().NextCareModule())) return;
    CloseHomeScreens();
    ModuleMgr::Ins().LoadCareGame();
  });
  StageExtension::BindEvent(btn_zhuangXiu.Get(), [] {
    if (!Built("ZhuangXiuModule")) return;
    CloseHomeScreens();
    ModuleMgr::Ins().LoadModule("ZhuangXiuModule");
  });
  // The lists open behind the loading screen; without one they open at once.
  const auto behindLoading = [](const char* list) {
    // Only the pointer is captured, which holds because both callers pass string literals.
    const auto open = [list] {
      CloseHomeScreens();
      UIMgr::Open(list);
    };
    // The list opens from the loading screen's callback; a failed open gives a false result and
    // the list is opened directly.
    if (!UIMgr::Open("LoadUI", {}, [open](BaseUI&) { open(); })) open();
  };
  StageExtension::BindEvent(btn_miniGame.Get(), [behindLoading] { behindLoading("GameListUI"); });
  StageExtension::BindEvent(btn_huLi.Get(), [behindLoading] { behindLoading("HomePageUI"); });

  // Both the saved choice and the hook are needed; a choice without a hook falls back to the plain
  // background.
  const bool room = ShowZhXHome() != 0 && screens::ScreenHooks::showHomeRoom;
  if (bg) bg->SetActive(!room);
  // On the room path the loading screen is not closed here, whereas the plain background is ready
  // at once.
  if (room)
    screens::ScreenHooks::showHomeRoom();
  else
    UIMgr::Close("LoadUI");
  AppendSystem::_7Days::SevenDaysCommand::Instance().OpenSevenDaysPanel();
  JobSystemInitialize();
}

void HomeNewUI::JobSystemInitialize() {
  if (DayGroupObj) DayGroupObj->SetActive(true);
  if (text_Day) text_Day->SetText(screens::TextWithNumber("ID_15", ModuleMgr::Ins().careLv()));
}

void HomeNewUI::OnOpen(const ArgTuple& tuple) { BaseUI::OnOpen(tuple); }

void HomeNewUI::OnClose() {
  BaseUI::OnClose();
  // Called even when no room was shown, so the hook has to accept that.
  if (screens::ScreenHooks::hideHomeRoom) screens::ScreenHooks::hideHomeRoom();
}

void HomeNewUI::Describe(Fields& f) {
  f("btn_startGame", btn_startGame)("btn_zhuangXiu", btn_zhuangXiu)("btn_miniGame", btn_miniGame)("btn_huLi", btn_huLi);
  f("DayGroupObj", DayGroupObj)("text_Day", text_Day)("bg", bg)("adInsideCtrl", adInsideCtrl)("bubbleLane", bubbleLane);
}

}  // namespace velmo
