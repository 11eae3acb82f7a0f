/*
 * Shows the configured mini games as cards and takes the player into the one tapped. The list
 * makes a card for each entry of the game table; the card fills itself from saved progress and
 * finds its picture in the list above it. A tap branches on the module key: makeup opens the role
 * screen, carpets open a selection or load a level, and the others need a built module and a
 * ticket. Opening shows the shared list background and top bar, and closing slides the panel out
 * first.
 */
#include "screens/gamelist/GameListUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/data/TypedPrefs.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "screens/ScreenHooks.h"
#include "screens/ScreenParts.h"
#include "screens/home/TopCommonUI.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/tickets/TicketsCheck.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"
#include "services/bubble/BubbleAD.h"

namespace velmo::Logic::Global::UI::GameListUI {

VELMO_REGISTER(MiniGameCard);
VELMO_REGISTER(GameListUI);

namespace {

using PackMasterGameUI::MiniGameDataModel;
using screens::ScreenHooks;

// The module each level mini game is played by.
std::string ModuleOf(std::string_view key) {
  // The key "BaleGame" gives "BaleGameModule"; a key outside these four gives an empty name, which
  // Built turns down.
  for (const char* game : {"PackMaster", "StorageStory", "BaleGame", "MaoZhan"})
    if (key == game) return std::string(game) + "Module";
  return {};
}

bool Built(const std::string& module) {
  if (!module.empty() && ModuleRegistry::Has(module)) return true;
  log::Info("module {} is not part of this build; the list stays", module);
  return false;
}

}  // namespace

// Must run while the card is already under its list, since the picture is looked up through the
// parents.
void MiniGameCard::OnInit(const GameParam& curGameParam, int levelIndex) {
  GetNode().SetActive(true);
  _curGameParam = curGameParam;
  _levelIndex = levelIndex;
  if (txtNameLocked) txtNameLocked->SetTextId(curGameParam.gameName);
  if (txtNameUnlock) txtNameUnlock->SetTextId(curGameParam.gameName);
  // Progress is saved per game under its key, such as "PackMaster_CurUnlockLevelIndex"; a game not
  // played yet reads as 0.
  const int reached = TypedPrefs::Store().GetInt(curGameParam.moduleKey + "_CurUnlockLevelIndex", 0);
  const int count = MiniGameDataModel::GetModuleTotalLevelCount(curGameParam.moduleKey);
  // A game configured with no levels shows an empty bar rather than dividing by nothing.
  if (sliderGameProgress) sliderGameProgress->SetValue(count > 0 ? static_cast<float>(reached) / count : 0.f, false);
  // With 3 levels reached out of 12 the text reads "3/12" and the bar stands at 0.25.
  if (curLevelProgress) curLevelProgress->SetText(std::to_string(reached) + "/" + std::to_string(count));
  if (objLockSkin) objLockSkin->SetActive(false);
  StageExtension::BindEvent(btn.Get(), [this] { OnClickBtn(); });
  // A card outside a list, or a key with no picture of that name, keeps the template's picture.
  if (const auto* list = GetNode().GetInParents<GameListUI>(); list && imgPicture)
    if (auto sprite = screens::Named(list->cardPictures, curGameParam.moduleKey))
      imgPicture->SetSprite(std::move(sprite));
}

void MiniGameCard::OnClickBtn() {
  const std::string& key = _curGameParam.moduleKey;
  if (key == MakeUp) {
    UIMgr::Open("RoleSelectUI");
  } else if (key == DiTan) {
    // With no hook set the count is 0, which takes the same path as a player who has cleaned no
    // carpet yet.
    const int clean = ScreenHooks::cleanCarpets ? ScreenHooks::cleanCarpets() : 0;
    if (clean != 0) {
      UIMgr::Open("DiTanSelectUI");
    } else if (Built("Level8Module")) {
      // The hook runs before the load, so whatever it prepares is in place when the module starts.
      if (ScreenHooks::enterFirstCarpet) ScreenHooks::enterFirstCarpet();
      ModuleMgr::Ins().LoadModule("Level8Module");
    }
  } else {
    // Checked before the tickets are taken, so that a game this build lacks costs nothing.
    const std::string module = ModuleOf(key);
    if (!Built(module)) return;
    // The check can spend a ticket, so it is the last condition before the load is scheduled.
    if (!EconomySystem::MiniGameEnterTicketsCheck(key)) return;
    // The module name is captured by value because the load runs later, after this function's
    // local is gone.
    Delay(1, [module] { ModuleMgr::Ins().LoadModule(module); }, true);
  }
}

void MiniGameCard::Describe(Fields& f) {
  f("btn", btn)("sliderGameProgress", sliderGameProgress)("objLockSkin", objLockSkin)("txtNameLocked", txtNameLocked);
  f("txtNameUnlock", txtNameUnlock)("curLevelProgress", curLevelProgress)("imgPicture", imgPicture);
}

bool GameListUI::IsEnterGameListUI() { return TypedPrefs::GetBool("IsEnterGameListUI", false); }
void GameListUI::IsEnterGameListUI(bool value) { TypedPrefs::SetBool("IsEnterGameListUI", value); }
const std::vector<GameParam>& GameListUI::allLevelParam() { return MiniGameDataModel::AllGameParam; }

void GameListUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  if (!prefabCard) {
    log::Error("the mini-game list has no card template");
    return;
  }
  // The card maker's callback holds this table by reference, and uses it to give each card its
  // parameters and its index.
  const auto& all = allLevelParam();
  _allLevelCard = screens::MakeCardsFromLast(
      *prefabCard, static_cast<int>(all.size()),
      [&all](MiniGameCard& card, int r) { card.OnInit(all[static_cast<std::size_t>(r)], r); });
  // The cards come back last entry first; reversing them makes index 0 the first game of the
  // table.
  std::reverse(_allLevelCard.begin(), _allLevelCard.end());
  StageExtension::BindEvent(btn_back.Get(), [] {
    UIMgr::Close("TopCommonUI");
    UIMgr::Close("GameListUI");
    UIMgr::Open("HomeNewUI");
    // Home's own set-up closes the top bar, so the bar is opened after home, in mode 0 rather than
    // the list's mode 1.
    TopCommonUI::Open(0);
    Global::AdMgr::Ins().ShowInterstitial(Global::EInterstitial::youxi);
  });
}

void GameListUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  screens::ShowListBackground(true);
  IsEnterGameListUI(true);
  // A slide still running from an earlier close would go on moving the panel.
  if (rectTransform) Tweens::Get().Kill(*rectTransform);
  EventMgr::Notify(EBottomMenuUI::OnRefreshBtnState, ArgTuple(std::string("Right")));
  DaDianMgr::ShowEvent("game", "content", "in");
  // The loading screen stays up a little longer, covering the list while it settles.
  Delay(0.3, [] { UIMgr::Close("LoadUI"); });
  TopCommonUI::Open(1);
  // The reward bubble drifts through the band the cards leave free, not over them.
  BubbleAD::OpenWithin(bubbleLane.Get());
}

void GameListUI::OnClose() {
  // A second close during the slide must not start it again.
  if (Closing()) return;
  screens::ShowListBackground(false);
  if (!rectTransform) return BaseUI::OnClose();
  Tweens::Get().Kill(*rectTransform);
  RectTransform& rect = *rectTransform;
  // The panel leaves to the right by one canvas width in 0.3 seconds, then its position is put
  // back to zero.
  CloseAfter(screens::SlideX(*this, rect, screens::CanvasWidth(), 0.3), [&rect] { rect.anchoredPosition = {0, 0}; });
}

void GameListUI::Describe(Fields& f) {
  f("prefabCard", prefabCard)("rectTransform", rectTransform)("btn_back", btn_back)("cardPictures", cardPictures)(
      "bubbleLane", bubbleLane);
}

}  // namespace velmo::Logic::Global::UI::GameListUI
