/*
 * Runs the popups that offer two choices. SelectUI and SelectUI_2 share ChoicePopup: the left
 * button acts at once, the right one only after a rewarded video, and both end in Choose, which
 * runs the action, closes the popup and lets an open GameUI show its ad. DoubleBtnPopupUI is a
 * plain confirm or cancel with no video. Actions arrive as open arguments, by position.
 */
#include "screens/popups/ChoicePopups.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilScreen.h"
#include "screens/game/GameUI.h"
#include "screens/game/PlayLinks.h"
#include "services/ads/AdMgr.h"

namespace velmo::Logic::Global::UI {

namespace {

using Action = std::function<void()>;

// Runs a stored action once.
void RunOnce(Action& action) {
  // Emptied before the call, so a second click or a nested call finds nothing left to run. The
  // explicit nullptr is needed because a moved-from std::function has no guaranteed state.
  Action run = std::move(action);
  action = nullptr;
  if (run) run();
}

void ShowAdInside() {
  // The cast gives null when GameUI is not there, and then no ad is shown.
  if (auto* game = dynamic_cast<GameUI*>(UIMgr::Get("GameUI"))) game->ShowAdInside();
}

}  // namespace

void ChoicePopup::Describe(Fields& f) {
  f("btnLeft", btnLeft)("btnRight", btnRight)("txtLeft", txtLeft)("txtRight", txtRight);
}

void ChoicePopup::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  StageExtension::BindEvent(btnLeft.Get(), [this] { OnBtnClick_L(); });
  StageExtension::BindEvent(btnRight.Get(), [this] { OnBtnClick_R(); });
}

void ChoicePopup::Label(std::string_view leftId, std::string_view rightId) {
  if (txtLeft) txtLeft->SetTextId(std::string(leftId));
  if (txtRight) txtRight->SetTextId(std::string(rightId));
}

void ChoicePopup::Choose(Action& action) {
  RunOnce(action);
  OnClose();
  ShowAdInside();
}

void ChoicePopup::OnBtnClick_L() { Choose(_closeCb); }

void ChoicePopup::OnBtnClick_R() {
  // The callback comes later, when the popup may be gone, so it holds a Ref and tests it instead
  // of using this.
  Ref<ChoicePopup> self(this);
  AdMgr::Ins().ShowRewardVideo(ERewardPosition::change, [self] {
    if (self) self->Choose(self->RewardedAction());
  });
}

void ChoicePopup::OnClose() {
  offer_.Leave();
  BaseUI::OnClose();
}

// Taken away with its module, the offer is no longer on screen.
void ChoicePopup::OnDestroyed() {
  offer_.Leave();
  BaseUI::OnDestroyed();
}

void SelectUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  // Entered at each open rather than in OnInit, to pair with the Leave in OnClose.
  EnterLocation();
  _closeCb = tuple.Get<Action>(0);
  Label(tuple.Get<std::string>(1), tuple.Get<std::string>(2));
}

void SelectUI_2::OnOpen(const ArgTuple& tuple) {
  EnterLocation();
  BaseUI::OnOpen(tuple);
  _closeCb = tuple.Get<Action>(0);
  _closeRv = tuple.Get<Action>(1);
  Label(tuple.Get<std::string>(2), tuple.Get<std::string>(3));
}

void DoubleBtnPopupUI::Describe(Fields& f) { f("btnConfirm", btnConfirm)("btnCancel", btnCancel)("txtInfo", txtInfo); }

void DoubleBtnPopupUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  StageExtension::BindEvent(btnConfirm.Get(), [this] { OnClickBtnConfirm(); });
  StageExtension::BindEvent(btnCancel.Get(), [this] { OnClickCancelBtn(); });
}

void DoubleBtnPopupUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  _confirmCb = tuple.Get<Action>(0);
  _cancelCb = tuple.Get<Action>(1);
  if (txtInfo) Util::SetLocalizedText(*txtInfo, tuple.Get<std::string>(2));
}

void DoubleBtnPopupUI::OnClickBtnConfirm() {
  // Both links are asked before _confirmCb runs, independently of each other, so one confirm can
  // leave both locations; cancelling leaves neither.
  if (PlayLinks::Call(PlayLinks::haveDiTanRv)) AdMgr::Ins().OnExitRewardLocation(ERewardPosition::dttiaoguo);
  if (PlayLinks::Call(PlayLinks::takeYanYingSkip)) AdMgr::Ins().OnExitRewardLocation(ERewardPosition::tstiaoguo);
  RunOnce(_confirmCb);
  OnClose();
}

void DoubleBtnPopupUI::OnClickCancelBtn() {
  RunOnce(_cancelCb);
  OnClose();
}

VELMO_REGISTER(SelectUI);
VELMO_REGISTER(SelectUI_2);
VELMO_REGISTER(DoubleBtnPopupUI);

}  // namespace velmo::Logic::Global::UI
