/*
 * Keeps a ticket counter and its refill countdown in step with EconomyDataModel. OnInit binds the
 * tap and registers for the count and time events, then calls both handlers itself for the first
 * display. Both ask Full whether the countdown has to be hidden.
 */
#include "screens/tickets/MiniGameTicketsView.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleAttribute.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "screens/models/EconomyDataModel.h"

namespace velmo::Logic::Global::UI {

using EconomySystem::EconomyDataModel;

void MiniGameTicketsView::OnInit() {
  if (btnBody) StageExtension::BindEvent(btnBody.Get(), [this] { OnClick(); });
  EventExtension::RegHandler(*this, EEconomySystem::OnMiniGameTicketsCountChanged,
                             EventHandler::Of(this, &MiniGameTicketsView::OnMiniGameTicketsCountChanged));
  EventExtension::RegHandler(*this, EEconomySystem::OnChangedResumeTicketsRemaindTime,
                             EventHandler::Of(this, &MiniGameTicketsView::OnChangedResumeTicketsRemaindTime));
  OnMiniGameTicketsCountChanged();
  OnChangedResumeTicketsRemaindTime();
}

void MiniGameTicketsView::OnClick() {
  // A limit of -1 switches the offer off, so the tap does nothing.
  if (EconomyDataModel::TicketsConfig().rewardAddMiniGameTicketsTimesLimit == -1) return;
  UIMgr::Open("GameTicketsAddUI", ArgTuple(ModuleType::MiniGame, 0));
}

// A balance above the maximum counts as full too: 6 of 5 hides the countdown just as 5 of 5 does.
bool MiniGameTicketsView::Full() const {
  return EconomyDataModel::MiniGameTicketsCount() >= EconomyDataModel::TicketsConfig().miniGameTicketsCountMax;
}

void MiniGameTicketsView::OnMiniGameTicketsCountChanged(const ArgTuple*) {
  if (txtMiniGameTicketsCount)
    txtMiniGameTicketsCount->SetText(
        CountText(EconomyDataModel::MiniGameTicketsCount(), EconomyDataModel::TicketsConfig().miniGameTicketsCountMax));
  // Hides the countdown but does not bring it back; that is left to the time handler, which sets
  // the text first.
  if (Full()) ShowCountDown(false);
}

void MiniGameTicketsView::OnChangedResumeTicketsRemaindTime(const ArgTuple*) {
  if (Full()) {
    ShowCountDown(false);
    return;
  }
  if (txtResumeCountDown) txtResumeCountDown->SetText(CountDownText(EconomyDataModel::ResumeTicketsRemaindTime()));
  ShowCountDown(true);
}

std::string MiniGameTicketsView::CountDownText(int seconds) {
  // Minutes are not split into hours, and seconds are padded to two digits: 65 gives "1:05", 3600
  // gives "60:00".
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string MiniGameTicketsView::CountText(int count, int max) { return fmt::format("{}/{}", count, max); }

void MiniGameTicketsView::ShowCountDown(bool shown) {
  // Text and tag are separate fields, so the old time is cleared even if there is no tag to hide.
  if (!shown && txtResumeCountDown) txtResumeCountDown->SetText("");
  if (objResumeCountDown) objResumeCountDown->SetActive(shown);
}

void MiniGameTicketsView::Describe(Fields& f) {
  f("txtResumeCountDown", txtResumeCountDown)("txtMiniGameTicketsCount", txtMiniGameTicketsCount)(
      "objResumeCountDown", objResumeCountDown)("btnBody", btnBody);
}

VELMO_REGISTER(MiniGameTicketsView);

}  // namespace velmo::Logic::Global::UI
