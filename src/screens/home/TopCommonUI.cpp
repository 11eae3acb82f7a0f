/*
 * Wires the top bar's buttons to the screens they open and keeps the star text in step with the
 * star balance. OnCreated records the live bar, then OnInit binds the buttons and the star event,
 * after which OnChangedStarCount rewrites the text on each notification. Open sets the counters'
 * place from the callback that receives the opened screen, so callers need not wait for the bar
 * themselves.
 */
#include "screens/home/TopCommonUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleAttribute.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/tickets/MiniGameTicketsView.h"

namespace velmo {

VELMO_REGISTER(TopCommonUI);

using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;

void TopCommonUI::OnCreated() {
  BaseUI::OnCreated();
  ins_ = this;
}

void TopCommonUI::Open(int starPosition) {
  UIMgr::Open(kTypeName, {}, [starPosition](BaseUI& top) {
    if (auto* bar = dynamic_cast<TopCommonUI*>(&top)) bar->SetStarPosition(starPosition);
  });
}

void TopCommonUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  EventExtension::RegHandler(*this, EPackMaster::OnChangedStarCount,
                             EventHandler::Of(this, &TopCommonUI::OnChangedStarCount));
  StageExtension::BindEvent(btnSet.Get(), [] { UIMgr::Open("SetUI"); });
  StageExtension::BindEvent(btnGallery.Get(), [] { UIMgr::Open("GalleryUI"); });
  StageExtension::BindEvent(btnStar.Get(), [this] { ClickStarBtn(); });
  if (miniGameTicketsView) miniGameTicketsView->OnInit();
  // The event reports later changes, so the first number has to be written here.
  OnChangedStarCount();
}

void TopCommonUI::OnChangedStarCount(const ArgTuple*) {
  if (txtStarCount) txtStarCount->SetText(std::to_string(MiniGameDataModel::ShownStarCount()));
}

void TopCommonUI::ClickStarBtn() {
  // A configured limit of -1 turns the star button off; a limit of 0 still opens the popup.
  if (MiniGameDataModel::TicketsConfig().rewardAddStarTimesLimit == -1) return;
  UIMgr::Open("GameTicketsAddUI", ArgTuple(ModuleType::MiniGame, 1));
}

void TopCommonUI::SetStarPosition(int type) {
  const Ref<RectTransform>& to = type == 0 ? position1 : position2;
  if (!starParent || !to) return;
  // The anchors are siblings of the counters, so taking their place is taking their position.
  starParent->anchorMin = to->anchorMin;
  // The anchored position is measured from the anchors to the pivot, so all of these must be
  // copied together to land on the same spot.
  starParent->anchorMax = to->anchorMax;
  starParent->pivot = to->pivot;
  starParent->anchoredPosition = to->anchoredPosition;
}

void TopCommonUI::Describe(Fields& f) {
  f("btnStar", btnStar)("txtStarCount", txtStarCount)("miniGameTicketsView", miniGameTicketsView)("btnSet", btnSet)(
      "btnGallery", btnGallery)("starParent", starParent)("position1", position1)("position2", position2);
}

}  // namespace velmo
