/*
 * Runs the screen after a won mini-game level and pays its stars once, however the screen ends.
 * OnInit grants the base stars into a shared WinPayout, where they are held until Pay releases
 * them. The home and next buttons go through GetReward, which flies the star, pays, and then runs
 * the step that leaves; closing pays without a flight. A watched ad tops up the same payout, even
 * after the screen is gone, because the ad and flight callbacks hold the payout itself. OnOpen
 * starts the dial, which writes the label that OnClickBtnDoubleReward later reads.
 */
#include "screens/reward/WinUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/rig/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilScreen.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelHooks.h"
#include "screens/models/ModelStore.h"
#include "screens/reward/CareGameCard.h"
#include "screens/reward/ScreenHooks.h"
#include "screens/tickets/MiniGameTicketsView.h"
#include "screens/tickets/TicketsCheck.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Global::UI::WinUI {

using PackMasterGameUI::MiniGameDataModel;

namespace {

constexpr int kMakeUp = 5;

int AnalyticsLevel() {
  const int level = MiniGameDataModel::CurLevelIndex();
  // The makeup game reports its level index as it is, the others count from one: index 4 is sent
  // as 5.
  return WinUI::MiniGameId() == kMakeUp ? level : level + 1;
}

}  // namespace

const TicketsData& WinUI::TicketsConfig() { return models::Config().TicketsData; }

int WinUI::MiniGameId() { return MiniGameDataModel::GetGameID(ModelHooks::Running().sceneName); }

int WinUI::RewardStarCount() const { return txtRewardStarCount ? ParseReward(txtRewardStarCount->Shown()) : 0; }

void WinUI::RewardStarCount(int value) {
  if (txtRewardStarCount) txtRewardStarCount->SetText(Plus(value));
}

void WinUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  _isRewardStar = true;
  if (btnBackHome) StageExtension::BindEvent(btnBackHome.Get(), [this] { OnClickBtnBackHome(); });
  if (btnNextLevel) StageExtension::BindEvent(btnNextLevel.Get(), [this] { OnClickBtnNextLevel(); });
  if (btnSelectLevel) StageExtension::BindEvent(btnSelectLevel.Get(), [this] { OnClickBtnSelectLevel(); });
  if (btnDoubleReward) StageExtension::BindEvent(btnDoubleReward.Get(), [this] { OnClickBtnDoubleReward(); });
  EventExtension::RegHandler(*this, EPackMaster::OnChangedStarCount,
                             EventHandler::Of(this, &WinUI::OnChangedStarCount));
  if (miniGameTicketsView) miniGameTicketsView->OnInit();
  if (careGameCard) careGameCard->OnInit();
  OnChangedStarCount();
  if (btnDoubleReward) {
    btnDoubleReward->GetNode().SetActive(_isRewardStar);
    if (btnDoubleReward->GetNode().ActiveSelf()) {
      _haveRv = true;
      AdMgr::Ins().OnEnterRewardLocation(ERewardPosition::shuangbei);
    }
  }
  if (objRewardStar) objRewardStar->SetActive(_isRewardStar);
  // The label is written before the grant because the amount granted is read back from it, through
  // ParseReward.
  RewardStarCount(TicketsConfig().miniGameWinRewardStarCount);
  // The level is won: its stars are the player's now, whatever becomes of the screen or the game.
  if (_isRewardStar) Grant(*payout_, RewardStarCount());
}

void WinUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  // Static, so it outlives a screen: it is cleared on opening, and OnClose leaves the unlock place
  // only while it is still false.
  _isUnlock = false;
  // The entrance plays once and stays on its last frame.
  TimerExtension::StartTimer(
      this,
      [this] {
        if (auto* animator = GetNode().Get<Animator>()) animator->SetEnabled(false);
      },
      static_cast<float>(kAnimatorOff), 1, 0);
  const int id = MiniGameId();
  DaDianMgr::TaskEvent("gamestart", "content", "minigame_over", "number", id, "level", AnalyticsLevel());
  DaDianMgr::ShowEvent("gameover", "content", "open", "number", id, "level", AnalyticsLevel());
  if (ScreenHooks::setConsumeHintCount) ScreenHooks::setConsumeHintCount(false);
  EventMgr::Notify(EPointer::ZhiZhenRotate, ArgTuple(txtRewardAdMultiple));
  MiniGameDataModel::CurPlayMiniGameCount(MiniGameDataModel::CurPlayMiniGameCount() + 1);
}

void WinUI::OnClose() {
  if (Closing()) return;
  BaseUI::OnClose();
  auto& ads = AdMgr::Ins();
  if (_haveRv) {
    _haveRv = false;
    ads.OnExitRewardLocation(ERewardPosition::shuangbei);
  }
  if (!_isUnlock) {
    _isUnlock = true;
    ads.OnExitRewardLocation(ERewardPosition::unlock);
  }
  ads.ShowInterstitial(EInterstitial::youxi, {}, {}, {}, {}, -1);
  // Pays at once without a flight; a reward already collected stays as it is, and a star in the
  // air is left to the flight's OnKill.
  GetReward(false, nullptr);
}

// A star in flight is passed over here, since the flight's OnKill pays for it.
void WinUI::OnDestroyed() {
  // Ended without a close (its canvas went with the module): the win is still paid, and the blocker let go.
  if (!payout_->paid && _isRewardStar && !flying_ && Engine::Exists() && Engine::Get().Find<Preferences>())
    Pay(*payout_);
  LowerMask();
}

void WinUI::RaiseMask() {
  maskRaised_ = true;
  Util::OpenRayMask();
}

void WinUI::LowerMask() {
  if (!maskRaised_) return;
  maskRaised_ = false;
  Util::CloseRayMask();
}

// The checks run from finished to fresh: paid, then flying, then nothing to give. A call made
// during the flight returns without keeping its callback, so of two leave buttons the first one
// pressed decides where the player goes.
void WinUI::GetReward(bool isPlayAnim, std::function<void()> animEndCb) {
  if (payout_->paid) {
    if (animEndCb) animEndCb();
    return;
  }
  if (flying_) return;
  if (!_isRewardStar) {
    if (animEndCb) animEndCb();
    return;
  }
  if (!isPlayAnim || !objRewardStar || !objStarCount) {
    GetStarAndDaDian();
    if (animEndCb) animEndCb();
    return;
  }
  flying_ = true;
  // A layout still running could put its children back in place while the tweens move the star.
  if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(false);
  MiniGameDataModel::CurLevelIsGetStar(true);

  Node& star = *objRewardStar;
  auto* rect = star.Get<RectTransform>();
  Node* parent = star.Parent();
  // The flight is written through the star's rectangle, in its parent's space.
  const glm::vec2 from = rect ? rect->anchoredPosition : glm::vec2(0);
  // The offset between star and counter in the parent's space is added to the anchored position:
  // from (100, -50), a star at (20, 30) and a counter at (220, 330) give (300, 250).
  glm::vec2 to = from;
  if (rect && parent) to = from + glm::vec2(parent->ToLocal(objStarCount->WorldPosition()) - star.Position());
  Ref<RectTransform> starRect(rect);
  const auto setX = [starRect](float x) {
    if (starRect) starRect->anchoredPosition.x = x;
  };
  const auto setY = [starRect](float y) {
    if (starRect) starRect->anchoredPosition.y = y;
  };

  Sequence flight{Owner(GetNode())};
  flight.InsertCallback(0, *this, [] { AudioMgr::Ins().PlaySound("PackMaster_Win", EAudioSuffix::mp3, 0.5f); });
  flight.Insert(0, ScaleTo(star, 0.5f, kFlight).SetEase(Ease::Linear));
  flight.Insert(0, To(star, [from] { return from.y; }, setY, to.y, kFlight).SetEase(Ease::Linear));
  // InBack first pulls x the other way while y moves evenly, so the star travels in a curve.
  flight.Insert(0, To(star, [from] { return from.x; }, setX, to.x, kFlight).SetEase(Ease::InBack));
  flight.AppendCallback(*this, [this, animEndCb = std::move(animEndCb)] {
    if (objRewardStar) objRewardStar->SetActive(false);
    TimerExtension::StartTimer(
        this,
        [animEndCb] {
          if (animEndCb) animEndCb();
        },
        static_cast<float>(kAfterFlight), 1, 0);
  });
  // Paid when the flight ends, or when it is cut short with the screen: values only, no screen.
  flight.OnKill(Owner::Run(), [payout = payout_] {
    if (!payout->paid) Pay(*payout);
  });
}

void WinUI::GetStarAndDaDian() { Pay(*payout_); }

void WinUI::Grant(WinPayout& payout, int total) {
  // `total` is the whole sum, not an addition: 10 and then 30 store 10 and 20. A total that is no
  // higher adds nothing, so repeating one changes nothing.
  if (total <= payout.amount) return;
  auto granted = std::make_shared<StarCountUp>(total - payout.amount);
  payout.amount = total;
  // After payment there is no later Pay to finish a held grant, so it is not kept.
  if (!payout.paid) payout.held.push_back(std::move(granted));
}

void WinUI::Pay(WinPayout& payout) {
  if (payout.paid) return;
  // Set before the grants finish, so whatever their finishing sets off finds the win already paid.
  payout.paid = true;
  for (const auto& granted : payout.held) granted->Finish();
  payout.held.clear();
  DaDianMgr::TaskEvent("gameover", "content", "get", "source", "tiaozhan", "content_detail", MiniGameId());
}

void WinUI::OnClickBtnBackHome() {
  RaiseMask();
  GetReward(true, [this] {
    LowerMask();
    if (ModuleMgr::Ins().CurModule()) ModuleMgr::Ins().UnloadCurModule(false);
  });
}

void WinUI::OnClickBtnNextLevel() {
  // The ticket is checked before anything moves: on a refusal the screen, its stars and its offer
  // stay as they are.
  if (!EconomySystem::MiniGameEnterTicketsCheck(ModelHooks::Running().sceneName)) return;
  GoToNextLevel();
}

void WinUI::GoToNextLevel() {
  RaiseMask();
  GetReward(true, [this] {
    LowerMask();
    // The old level is reset before the next one starts, and this screen closes last; the
    // GetReward in OnClose then finds the payout paid.
    EventMgr::Notify(EGameLife::OnGameReset);
    if (MiniGameId() == kMakeUp) {
      const std::string current = ScreenHooks::makeUpRoleName ? ScreenHooks::makeUpRoleName() : std::string();
      const std::string next = NextRole(MiniGameDataModel::roleList, current);
      if (!next.empty()) ModuleMgr::Ins().ReloadCurModule(ArgTuple(next));
    } else {
      const int count = MiniGameDataModel::GetModuleTotalLevelCount(ModelHooks::Running().sceneName);
      // The level after the last is the last again: with 10 levels, index 9 gives clamp(10, 0, 9)
      // = 9. A count of 0 gives level 0.
      const int level = std::clamp(MiniGameDataModel::CurLevelIndex() + 1, 0, std::max(count - 1, 0));
      EventMgr::Notify(EGameLife::OnGameStart, ArgTuple(level, true));
    }
    OnClose();
  });
}

std::string WinUI::NextRole(const std::vector<std::string>& roles, const std::string& current) {
  if (roles.size() < 2) {
    log::Error("the makeup customers' list has {} entries: no next customer", roles.size());
    return {};
  }
  // Zero also stands for "not found". With roles a, b, c: a gives b, c gives b, and an unknown
  // name gives b. Of duplicates, the last one counts.
  std::size_t a = 0;
  for (std::size_t i = 0; i < roles.size(); ++i)
    if (roles[i] == current) a = i;
  return a == roles.size() - 1 ? roles[1] : roles[a + 1];
}

void WinUI::OnClickBtnSelectLevel() { UIMgr::Open(MiniGameId() == kMakeUp ? "RoleSelectUI" : "LevelListUI"); }

void WinUI::OnClickBtnDoubleReward() {
  // The needle stops before the label is read, so the multiplier is the one shown at the press.
  EventMgr::Notify(EPointer::PauseZhiZhenRotate);
  const int base = TicketsConfig().miniGameWinRewardStarCount;
  const int shown = txtRewardAdMultiple ? ParseReward(txtRewardAdMultiple->Shown()) : 0;
  if (base <= 0) log::Error("TicketsData.miniGameWinRewardStarCount is {}: no multiplier to read", base);
  // A label of "+30" over a base of 10 gives 3; the division drops any remainder. A base of 0 or
  // less gives 0 instead of dividing by zero.
  const int multiplier = base > 0 ? shown / base : 0;
  const bool makeUp = MiniGameId() == kMakeUp;
  // The answer can come after the screen is gone, so the amount and the game's kind are fixed now
  // and the screen is held through a Ref.
  AdMgr::Ins().ShowRewardVideo(
      ERewardPosition::shuangbei,
      [self = Ref<WinUI>(this), payout = payout_, amount = multiplier * base, makeUp] {
        if (!payout->paid) {
          // Earned once: a second answer, or a press after it, finds the offer gone.
          if (!self || !self->_haveRv) return;
          self->_haveRv = false;
          if (self->btnDoubleReward) self->btnDoubleReward->GetNode().SetActive(false);
          self->RewardStarCount(amount);
          payout->toppedUp = true;
          Grant(*payout, amount);
          if (makeUp && EconomySystem::MiniGameEnterTicketsCheck(ModelHooks::Running().sceneName)) {
            // This path has already passed the ticket check, so the button loses its handlers and
            // cannot go through it again.
            if (self->btnNextLevel) self->btnNextLevel->onClick.Clear();
            self->GoToNextLevel();
          }
        } else if (!payout->toppedUp && amount > payout->amount) {
          // The base reward went out before the ad was watched: what the multiplier adds still counts, once.
          payout->toppedUp = true;
          Grant(*payout, amount);
        }
      },
      DotParam("much", multiplier));
}

void WinUI::OnChangedStarCount(const ArgTuple*) {
  if (txtStarCount) txtStarCount->SetText(std::to_string(MiniGameDataModel::ShownStarCount()));
}

void WinUI::Describe(Fields& f) {
  f("txtStarCount", txtStarCount)("miniGameTicketsView", miniGameTicketsView)("txtRewardStarCount", txtRewardStarCount);
  f("txtRewardAdMultiple", txtRewardAdMultiple)("btnBackHome", btnBackHome)("btnNextLevel", btnNextLevel)(
      "btnSelectLevel", btnSelectLevel)("btnDoubleReward", btnDoubleReward);
  f("objRewardStar", objRewardStar)("objStarCount", objStarCount)("imgBg", imgBg)("careGameCard", careGameCard)(
      "horizontalLayoutGroup", horizontalLayoutGroup);
}

VELMO_REGISTER(WinUI);

}  // namespace velmo::Logic::Global::UI::WinUI
