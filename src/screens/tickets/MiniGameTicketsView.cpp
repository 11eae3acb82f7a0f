#include "screens/tickets/MiniGameTicketsView.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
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
  if (EconomyDataModel::TicketsConfig().rewardAddMiniGameTicketsTimesLimit == -1) return;
  UIMgr::Open("GameTicketsAddUI", ArgTuple(ModuleType::MiniGame, 0));
}

void MiniGameTicketsView::OnMiniGameTicketsCountChanged(const ArgTuple*) {
  const int balance = EconomyDataModel::MiniGameTicketsCount();
  if (txtMiniGameTicketsCount) txtMiniGameTicketsCount->SetText(std::to_string(balance));
  if (balance >= EconomyDataModel::TicketsConfig().miniGameTicketsCountMax) ShowFull();
}

void MiniGameTicketsView::OnChangedResumeTicketsRemaindTime(const ArgTuple*) {
  if (EconomyDataModel::MiniGameTicketsCount() >= EconomyDataModel::TicketsConfig().miniGameTicketsCountMax) {
    ShowFull();
    return;
  }
  if (txtResumeCountDown) txtResumeCountDown->SetText(CountDownText(EconomyDataModel::ResumeTicketsRemaindTime()));
}

std::string MiniGameTicketsView::CountDownText(int seconds) {
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void MiniGameTicketsView::ShowFull() {
  if (txtResumeCountDown) txtResumeCountDown->SetTextId("ID_69");
}

void MiniGameTicketsView::Describe(Fields& f) {
  f("txtResumeCountDown", txtResumeCountDown)("txtMiniGameTicketsCount", txtMiniGameTicketsCount)("btnBody", btnBody);
}

VELMO_REGISTER(MiniGameTicketsView);

}  // namespace velmo::Logic::Global::UI
