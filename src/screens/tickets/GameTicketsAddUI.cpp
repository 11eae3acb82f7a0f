/*
 * Offers tickets or stars for a rewarded ad, or the way to the mini-game list. OnInit builds the
 * two grants, fills the labels and binds the buttons; OnOpen then reveals the section the caller
 * asked for and tells AdMgr which reward placement is entered. The reward buttons check a flag for
 * remaining grants, then pass the prepared grant to ShowRewardVideo. Each grant has two parts: the
 * first changes the models and raises events, the second refreshes the flag and closes the popup.
 */
#include "screens/tickets/GameTicketsAddUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilScreen.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/reward/ScreenHooks.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Global::UI {

using EconomySystem::EconomyDataModel;
using PackMasterGameUI::MiniGameDataModel;

namespace {

bool Shown(const Ref<Node>& node) { return node && node->ActiveSelf(); }

}  // namespace

// The flag is kept even when the layout has no ticket button. The tint changes just the look: the
// button is not disabled here, and OnClickBtnReward turns the tap down with a toast.
void GameTicketsAddUI::IsCanPlayMiniGameReward(bool value) {
  _isCanPlayMiniGameReward = value;
  if (!btnMiniGameReward) return;
  if (auto* graphic = btnMiniGameReward->GetNode().Get<Image>())
    graphic->color = value ? glm::vec4(1) : glm::vec4(0.78f, 0.78f, 0.78f, 0.5f);
}

void GameTicketsAddUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  // Each is stored once per popup, also when it has gone by the time the ad has been watched.
  ticketGrant_ = Grant(
      *this,
      [] {
        // This part captures nothing, so it can run after the popup has gone; whatever touches the
        // popup belongs in the part below, which captures this. With 3 grants left, 10 tickets and
        // a reward of 2, it leaves 2 grants and 12 tickets.
        EconomyDataModel::RemaindAddMiniGameTicketsNum(EconomyDataModel::RemaindAddMiniGameTicketsNum() - 1);
        const int add = EconomyDataModel::TicketsConfig().rewardAddMiniGameTicketsCount;
        EconomyDataModel::MiniGameTicketsCount(EconomyDataModel::MiniGameTicketsCount() + add);
        EventMgr::Notify(EGameTicketsAddUI::OnTicketsAddFinish);
      },
      [this] {
        IsCanPlayMiniGameReward(EconomyDataModel::RemaindAddMiniGameTicketsNum() > 0);
        OnClose();
      });
  starGrant_ = Grant(
      *this,
      [] {
        MiniGameDataModel::RemaindAddMiniGameStarNum(MiniGameDataModel::RemaindAddMiniGameStarNum() - 1);
        MiniGameDataModel::CurTotalStarCount(MiniGameDataModel::CurTotalStarCount() +
                                             MiniGameDataModel::TicketsConfig().rewardAddStarCount);
        EventMgr::Notify(EGameUI::OpenStar);
        EventMgr::Notify(EToolSelectEvent::ChangeCardState);
        DaDianMgr::TaskEvent("gameover", "content", "get", "source", "guanggao");
      },
      [this] {
        IsCanStarReward = MiniGameDataModel::RemaindAddMiniGameStarNum() > 0;
        OnClose();
      });
  const TicketsData& config = EconomyDataModel::TicketsConfig();
  if (btnMiniGameReward) StageExtension::BindEvent(btnMiniGameReward.Get(), [this] { OnClickBtnReward(); });
  if (btnClose) StageExtension::BindEvent(btnClose.Get(), [this] { OnClickBtnClose(); });
  if (txtAddMiniGameTicketsCount) txtAddMiniGameTicketsCount->SetText(Plus(config.rewardAddMiniGameTicketsCount));
  IsCanPlayMiniGameReward(EconomyDataModel::RemaindAddMiniGameTicketsNum() > 0);
  // Both star sections start hidden whatever the layout says; OnOpen shows at most one.
  if (bodyStars.bodystar) bodyStars.bodystar->SetActive(false);
  if (bodyStarsOrMiniGame.bodystar) bodyStarsOrMiniGame.bodystar->SetActive(false);
  // Grants left over the limit: 2 left of 5 reads "2/5". Written once, as the popup closes after a
  // grant.
  const std::string remaining = std::to_string(MiniGameDataModel::RemaindAddMiniGameStarNum()) + "/" +
                                std::to_string(config.rewardAddStarTimesLimit);
  for (Text* label : {bodyStars.txtRemainingTimes.Get(), bodyStarsOrMiniGame.txtRemainingTimes.Get()})
    if (label) label->SetText(remaining);
  for (Text* label : {bodyStars.StarCountTxt.Get(), bodyStarsOrMiniGame.StarCountTxt.Get()})
    if (label) label->SetText(std::to_string(config.rewardAddStarCount));
  IsCanStarReward = MiniGameDataModel::RemaindAddMiniGameStarNum() > 0;
  if (bodyStars.btnReward) StageExtension::BindEvent(bodyStars.btnReward.Get(), [this] { OnClickBtnGetStarReward_(); });
  if (bodyStarsOrMiniGame.btnJiLiReward)
    StageExtension::BindEvent(bodyStarsOrMiniGame.btnJiLiReward.Get(), [this] { OnClickBtnGetStarReward(); });
  if (bodyStarsOrMiniGame.btnMiniGame)
    StageExtension::BindEvent(bodyStarsOrMiniGame.btnMiniGame.Get(), [this] { OnClickBtnMiniGameGo(); });
}

void GameTicketsAddUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  const auto type = tuple.Get<ModuleType>(0, ModuleType::Global);
  // Without arguments the type is Global and the section -1, which matches no branch, so both star
  // sections stay hidden.
  const int section = tuple.Get<int>(1, -1);
  auto& ads = AdMgr::Ins();
  if (section == 2) {
    ads.OnEnterRewardLocation(ERewardPosition::lcstart);
    if (bodyStarsOrMiniGame.bodystar) bodyStarsOrMiniGame.bodystar->SetActive(true);
  } else if (section == 1) {
    ads.OnEnterRewardLocation(ERewardPosition::starup);
    if (bodyStars.bodystar) bodyStars.bodystar->SetActive(true);
  } else if (section == 0) {
    curGameType = type;
    if (objMiniGameBody) objMiniGameBody->SetActive(type == ModuleType::MiniGame);
  }
  if (section != 1 && btnMiniGameReward && btnMiniGameReward->GetNode().ActiveSelf())
    ads.OnEnterRewardLocation(ERewardPosition::tili);
}

void GameTicketsAddUI::OnClickBtnClose() {
  auto& ads = AdMgr::Ins();
  // The section is not stored, so the placement to leave is worked out from what is showing. The
  // star sections are tested first and so take precedence over a ticket button that is active at
  // the same time.
  if (Shown(bodyStars.bodystar))
    ads.OnExitRewardLocation(ERewardPosition::starup);
  else if (Shown(bodyStarsOrMiniGame.bodystar))
    ads.OnExitRewardLocation(ERewardPosition::lcstart);
  else if (btnMiniGameReward && btnMiniGameReward->GetNode().ActiveInHierarchy())
    ads.OnExitRewardLocation(ERewardPosition::tili);
  else
    ads.OnExitRewardLocation(ERewardPosition::enegy);
  OnClose();
}

void GameTicketsAddUI::OnClickBtnReward() {
  if (!IsCanPlayMiniGameReward()) {
    ToastText("ID_61");
    return;
  }
  // The grant made in OnInit is passed instead of a new one for each tap, which is what limits it
  // to once per popup.
  AdMgr::Ins().ShowRewardVideo(ERewardPosition::tili, ticketGrant_);
}

void GameTicketsAddUI::OnClickBtnGetStarReward_() { StarReward(static_cast<int>(ERewardPosition::starup)); }

void GameTicketsAddUI::OnClickBtnGetStarReward() { StarReward(static_cast<int>(ERewardPosition::lcstart)); }

// Shared by both star buttons, which differ in the placement they pass. The flag is tested before
// the ad, so with no grant left there is a toast and no video. placement travels as an int and is
// cast back to ERewardPosition here.
void GameTicketsAddUI::StarReward(int placement) {
  if (!IsCanStarReward) {
    ToastText("ID_61");
    return;
  }
  AdMgr::Ins().ShowRewardVideo(static_cast<ERewardPosition>(placement), starGrant_);
}

void GameTicketsAddUI::OnClickBtnMiniGameGo() {
  OnClose();
  // CurModule can be null, so the unload is conditional. The list is opened last, after the popup,
  // the module and the home page have been told to go.
  if (ModuleMgr::Ins().CurModule()) ModuleMgr::Ins().UnloadCurModule(true);
  UIMgr::Close("HomePageUI");
  UIMgr::Open("GameListUI");
}

// Fields of the two nested sections are named by their dotted path, which keeps names that both
// have, such as txtRemainingTimes, apart.
void GameTicketsAddUI::Describe(Fields& f) {
  f("bodyStars.bodystar", bodyStars.bodystar)("bodyStars.StarCountTxt", bodyStars.StarCountTxt)(
      "bodyStars.btnReward", bodyStars.btnReward)("bodyStars.txtRemainingTimes", bodyStars.txtRemainingTimes);
  f("bodyStarsOrMiniGame.bodystar", bodyStarsOrMiniGame.bodystar)(
      "bodyStarsOrMiniGame.StarCountTxt", bodyStarsOrMiniGame.StarCountTxt)("bodyStarsOrMiniGame.btnJiLiReward",
                                                                            bodyStarsOrMiniGame.btnJiLiReward)(
      "bodyStarsOrMiniGame.btnMiniGame", bodyStarsOrMiniGame.btnMiniGame)("bodyStarsOrMiniGame.txtRemainingTimes",
                                                                          bodyStarsOrMiniGame.txtRemainingTimes);
  f("btnMiniGameReward", btnMiniGameReward)("btnClose", btnClose)(
      "txtAddMiniGameTicketsCount", txtAddMiniGameTicketsCount)("objMiniGameBody", objMiniGameBody);
}

VELMO_REGISTER(GameTicketsAddUI);

}  // namespace velmo::Logic::Global::UI
