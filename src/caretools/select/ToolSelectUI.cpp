/*
 * Shows a row of cards, one per icon, and passes the player's pick on to the tool that opened it.
 * Open packs its arguments into a tuple for the screen manager, and OnOpen unpacks them and clones
 * the cards. A tapped card calls OpenBtnNextStep and then its click callback. The mode decides
 * whether the tool hears through that callback or through the NextStep event. Pick wraps the same
 * path as an awaitable result.
 */
#include "caretools/select/ToolSelectUI.h"

#include "engine/core/Log.h"
#include "engine/layout/Clone.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {

VELMO_REGISTER(ToolSelectUI);

namespace {

// Ties each pick to the latest opening, so a later strip's pick never answers an earlier one.
int& PickSerial() {
  static int serial = 0;
  return serial;
}

}  // namespace

void ToolSelectUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  if (btnNextStep) StageExtension::BindEvent(btnNextStep.Get(), [this] { OnbtnNextStepClick(); });
  // StepBack relies on this handler: the pick is kept until the NextStep event arrives, and
  // NextStep then gives it to the tool.
  EventExtension::RegHandler(*this, EToolSelectEvent::NextStep, EventHandler::Of(this, &ToolSelectUI::NextStep));
  EventExtension::RegHandler(*this, EToolSelectEvent::ChangeCardState,
                             EventHandler::Of(this, &ToolSelectUI::ChangeCardState));
}

void ToolSelectUI::OnOpen(const ArgTuple& tuple) {
  LOGErrorLocation = true;
  BaseUI::OnOpen(tuple);
  // The positions 0 to 4 must match the order in which Open packs them. A missing mode counts as
  // StepBack and a missing index as -1.
  _allIcon = tuple.Get<std::vector<SpritePtr>>(0);
  const auto click = tuple.Get<SpriteAction>(1);
  const auto cancel = tuple.Get<SpriteAction>(2);
  _toolSelectModule = tuple.Get<ToolSelectModule>(3, ToolSelectModule::StepBack);
  const int unLockToolIndex = tuple.Get<int>(4, -1);
  // The strip's own next button is never offered: the in-game screen's next button moves the step on.
  if (btnNextStep) btnNextStep->GetNode().SetActive(false);
  // Clears the previous pick, so a NextStep event before a new tap hands nothing over.
  picked_ = false;
  _curSprite = nullptr;
  wait_ = PlayerWaits::Publish({.gesture = Gesture::Pick, .target = &GetNode(), .what = kTypeName});
  // The tool's callback is wired to one route only. StepBack stores it for NextStep and lets the
  // card callback just fold the other cards; the other modes call it from the card and leave
  // _curToolAction empty, so the event can't run it a second time.
  if (_toolSelectModule == ToolSelectModule::StepBack) {
    _curToolAction = click;
    _clickCb = [this](const SpritePtr& s) { OnCardClick(s); };
  } else {
    _curToolAction = nullptr;
    _clickCb = [this, click](const SpritePtr& s) {
      if (click) click(s);
      OnCardClick(s);
    };
  }
  if (!prefabSelectCard) {
    log::Error("the tool strip has no card template");
    return;
  }
  Node& templ = prefabSelectCard->GetNode();
  Node* container = templ.Parent();
  // The template is only a pattern and stays hidden, so each clone is switched on by itself.
  templ.SetActive(false);
  for (std::size_t i = 0; i < _allIcon.size(); ++i) {
    Node& made = Clone(templ, container);
    made.SetActive(true);
    auto* card = made.Get<SelectCard>();
    // A clone without a SelectCard gets no entry, so later entries then sit at a lower position
    // than their icon.
    if (!card) continue;
    card->OnInit(_allIcon[i], _clickCb, cancel, static_cast<int>(i), unLockToolIndex);
    allSelectCard.emplace_back(*card);
  }
  EventMgr::Notify(EToolSelectEvent::CardSorting, ArgTuple(allSelectCard));
  // For up to three cards the content has zero width and no fitting. FitRow then finds a width of
  // 0 and keeps the scale at 1.
  if (allSelectCard.size() <= 3 && contentRectTrans) {
    contentRectTrans->SetSize({0, contentRectTrans->Size().y});
    if (contentSizeFitter) contentSizeFitter->fitContent = false;
  }
  // Deferred so that the layout can size and place the row first. FitRow needs that width, and the
  // layout group is turned off afterwards so it can't move cards back while they slide.
  TimerExtension::StartTimer(
      this,
      [this] {
        FitRow();
        if (contentSizeFitter) contentSizeFitter->fitContent = false;
        if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(false);
        // The cards rest where the layout left them.
        for (auto& card : allSelectCard)
          if (card) card->KeepRestPosition();
      },
      0.1f, 1, 0);
  if (bodyRectTrans) {
    Ref<RectTransform> body = bodyRectTrans;
    // The body moves to a height equal to its own: one 300 high ends at y 300 after half a second.
    const float to = body->Size().y;
    To(
        *this, [body] { return body ? body->anchoredPosition.y : 0.0f; },
        [body](float y) {
          if (body) body->anchoredPosition.y = y;
        },
        to, 0.5);
  }
}

// A row longer than the tray shrinks to fit it, so that no card hides beyond the screen or under the next button.
void ToolSelectUI::FitRow() {
  if (!contentRectTrans || !bodyRectTrans) return;
  // With a tray 1080 wide the room is 1000, so a row of 1250 is scaled to 0.8 and a row of 900
  // keeps 1. A tray of 80 or less leaves no room and also gives 1, which avoids a zero or negative
  // scale.
  const float room = bodyRectTrans->Size().x - kTrayMargin, wide = contentRectTrans->Size().x;
  contentRectTrans->GetNode().SetScale(wide > room && room > 0 ? room / wide : 1.f);
}

void ToolSelectUI::OnClose() {
  // Ends the wait published in OnOpen, as a closed strip can't take a pick.
  wait_.Withdraw();
  BaseUI::OnClose();
}

void ToolSelectUI::OpenBtnNextStep(int, int, const SpritePtr& sprite, bool) {
  // Both values are set before the switch, because the event sent for StepBack leads to NextStep,
  // which reads them.
  _curSprite = sprite;
  picked_ = true;
  switch (_toolSelectModule) {
    case ToolSelectModule::StepBack:
      Close();
      EventMgr::Notify(EToolSelectEvent::NextStep);
      break;
    case ToolSelectModule::StepFront:
      if (btnNextStep) btnNextStep->GetNode().SetActive(false);
      // Ends the step here; the sprite reaches the tool separately, through the card's click
      // callback.
      EventMgr::Notify(EStep::OnStepFinish);
      break;
    case ToolSelectModule::InStep:
      if (btnNextStep) btnNextStep->GetNode().SetActive(false);
      break;
  }
}

void ToolSelectUI::NextStep(const ArgTuple*) {
  // Before any pick there is no card to hand over.
  if (_curToolAction && picked_) _curToolAction(_curSprite);
}

void ToolSelectUI::ChangeCardState(const ArgTuple*) {
  for (auto& card : allSelectCard)
    if (card) card->ChangeModel();
}

void ToolSelectUI::OnCardClick(const SpritePtr& sprite) {
  // In StepBack the strip has been told to close before the card's callback gets here, so an
  // inactive strip leaves its cards alone.
  if (!GetNode().ActiveInHierarchy()) return;
  for (auto& card : allSelectCard) {
    if (!card) continue;
    card->ChangeModel();
    // Cards are compared by sprite, so two cards showing the same one both stay raised. Fold does
    // nothing on a card that is already down.
    if (card->imgIcon && card->imgIcon->GetSprite() != sprite) card->Fold();
  }
}

void ToolSelectUI::OnbtnNextStepClick() {
  Close();
  EventMgr::Notify(EToolSelectEvent::NextStep);
}

void ToolSelectUI::StartSelect(std::vector<SpritePtr> allIcon, SpriteAction, SpriteAction OnCardCancel) {
  Open(std::move(allIcon), [](const SpritePtr&) {}, std::move(OnCardCancel), ToolSelectModule::InStep, -1);
}

void ToolSelectUI::Open(std::vector<SpritePtr> icons, SpriteAction click, SpriteAction cancel, ToolSelectModule mode,
                        int unLockToolIndex, std::function<void(ToolSelectUI&)> opened) {
  // The tuple's order is the contract with OnOpen; a change here needs the same change there.
  UIMgr::Open(kTypeName, ArgTuple(std::move(icons), std::move(click), std::move(cancel), mode, unLockToolIndex),
              [opened = std::move(opened)](BaseUI& ui) {
                if (auto* strip = dynamic_cast<ToolSelectUI*>(&ui); strip && opened) opened(*strip);
              });
}

void ToolSelectUI::Close() { UIMgr::Close(kTypeName); }

// Matches icons to cards by position, so both lists must be in the same order. It stops at the end
// of the shorter list and does nothing when no strip is found.
void ToolSelectUI::MarkUnlocked(const std::vector<SpritePtr>& icons) {
  auto* strip = dynamic_cast<ToolSelectUI*>(UIMgr::Get(kTypeName));
  if (!strip) return;
  for (std::size_t i = 1; i < icons.size() && i < strip->allSelectCard.size(); ++i)
    if (icons[i] && IconDataClass::GetToolIsUnLock(icons[i]->name) && strip->allSelectCard[i])
      strip->allSelectCard[i]->CurSelectCardState(SelectCardState::isUnLock);
}

Done<SpritePtr> ToolSelectUI::Pick(std::vector<SpritePtr> icons, ToolSelectModule mode, SpriteAction cancel,
                                   std::function<void(ToolSelectUI&)> opened) {
  return Done<SpritePtr>([icons = std::move(icons), mode, cancel = std::move(cancel),
                          opened = std::move(opened)](std::function<void(SpritePtr)> done) {
    // Each opening takes a new number. If pick 1 is followed by pick 2, a late callback of the
    // first compares 1 with 2 and is dropped, so the first wait is not completed by it.
    const int serial = ++PickSerial();
    Open(
        icons,
        [serial, done](const SpritePtr& s) {
          if (serial == PickSerial()) done(s);
        },
        cancel, mode, 0, opened);
  });
}

// The card list has no key, as OnOpen fills it with clones.
void ToolSelectUI::Describe(Fields& f) {
  f("btnNextStep", btnNextStep)("prefabSelectCard", prefabSelectCard)("bodyRectTrans", bodyRectTrans)(
      "horizontalLayoutGroup", horizontalLayoutGroup)("contentSizeFitter", contentSizeFitter)("contentRectTrans",
                                                                                              contentRectTrans);
}

}  // namespace velmo
