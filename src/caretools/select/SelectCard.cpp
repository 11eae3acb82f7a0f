/*
 * Runs one card of the tool strip: its icon, its badge and its slide between a resting and a
 * raised height. ToolSelectUI clones the card and calls OnInit, then KeepRestPosition once the
 * layout has settled. A tap tells the strip first and then raises the card, which calls the click
 * callback; the strip answers by folding the cards with other sprites.
 */
#include "caretools/select/SelectCard.h"

#include "caretools/select/ToolSelectUI.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/localize/LocalizeMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilLog.h"
#include "framework/util/UtilScreen.h"
#include "screens/models/QiPaoDataClass.h"
#include "screens/models/SevenDaysModel.h"

namespace velmo {

VELMO_REGISTER(SelectCard);

namespace {

// Removes every "(Clone)", seven characters at a time, so "icon(Clone)(Clone)" becomes "icon".
// Save keys and reward names are matched against this bare name.
std::string WithoutClone(std::string name) {
  for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  return name;
}

// Finds the nearest strip above the card, or null when the card stands outside one.
ToolSelectUI* Strip(const Node& card) {
  for (Node* n = card.Parent(); n; n = n->Parent())
    if (auto* strip = n->Get<ToolSelectUI>()) return strip;
  return nullptr;
}

// Raises or lowers the card to `y` over the card's animation time, then runs `then`.
void Slide(SelectCard& card, RectTransform& body, float y, std::function<void()> then) {
  // The tween's callbacks hold this reference and test it on each use, so a body that has gone is
  // not written to.
  Ref<RectTransform> b(body);
  To(
      card, [b] { return b ? b->anchoredPosition.y : 0.0f; },
      [b](float v) {
        if (b) b->anchoredPosition.y = v;
      },
      y, SelectCard::AnimaDuration)
      .OnComplete(card, std::move(then));
}

}  // namespace

void SelectCard::OnInit(SpritePtr sprite, SpriteAction clickCb, SpriteAction cancelCb, int index, int) {
  Node& node = GetNode();
  node.SetName(sprite ? sprite->name : std::string());
  node.SetActive(true);
  IsMatchMakeup(false);
  _clickCb = std::move(clickCb);
  _cancelCb = std::move(cancelCb);
  if (imgIcon) imgIcon->SetSprite(sprite);
  _bodyTrans = Ref<RectTransform>(RectTransform::On(node));
  _unSelectPosY = _bodyTrans->anchoredPosition.y;
  // A first value, taken before the layout has placed the card: rest at 10 gives raised at 60.
  // KeepRestPosition takes both again later.
  _selectedPosY = _unSelectPosY + 50;
  EventMgr::Notify(EGameUI::OpenStar);
  _curIconIndex = index;
  curSpriteName = WithoutClone(sprite ? sprite->name : std::string());
  // The state starts as None, so this first call gets past the equality test and hides the badges.
  CurSelectCardState(SelectCardState::isUnLock);
  IconDataClass::SetToolUnlock(curSpriteName, true);
  const auto& rewards = AppendSystem::_7Days::SevenDaysModel::DayRewards;
  // Only an icon listed among the day rewards and not yet unlocked there gets the seven-day state;
  // other icons keep isUnLock.
  if (std::find(rewards.begin(), rewards.end(), curSpriteName) != rewards.end()) {
    if (AppendSystem::_7Days::SevenDaysModel::GetToolUnlock(curSpriteName)) {
      CurSelectCardState(SelectCardState::isUnLock);
    } else {
      CurSelectCardState(SelectCardState::is7Day);
      if (starTxt) starTxt->SetText("");
    }
  }
  Util::Log("<Color=yellow> 到达选择步骤 </Color>");
  const BaseModule* module = ModuleMgr::Ins().CurModule();
  // Moves the flag from 0 to 1 only, so any other value it holds is kept.
  if (ConfigMgr::Ins().ConfigModel.shangYe3.qiPaoIsOpen && module &&
      (module->CurModuleType() == ModuleType::Care || module->CurModuleType() == ModuleType::InCare) &&
      QiPaoDataClass::isSelectDifferentIcon == 0)
    QiPaoDataClass::isSelectDifferentIcon = 1;
  // OnInit may run again on the same card; the tap handler is bound just once.
  if (btnBody && !bound_) {
    bound_ = true;
    StageExtension::BindEvent(btnBody.Get(), [this] { OnClickBodyBtn(); });
  }
}

void SelectCard::CurSelectCardState(SelectCardState state) {
  if (state == _curSelectCardState) return;
  _curSelectCardState = state;
  // Only entry 2 can be shown, and only in the seven-day state. All other badges are switched off.
  for (std::size_t i = 0; i < objAdLock.size(); ++i)
    if (objAdLock[i]) objAdLock[i]->SetActive(state == SelectCardState::is7Day && i == 2);
}

bool SelectCard::IsMatchMakeup() const { return objMatchIcon && objMatchIcon->ActiveSelf(); }

void SelectCard::IsMatchMakeup(bool on) {
  if (objMatchIcon) objMatchIcon->SetActive(on);
}

// A card without a strip can't be cancelled.
bool SelectCard::IsCanCancel() const {
  const ToolSelectUI* strip = Strip(GetNode());
  return strip && strip->isCanCancel;
}

void SelectCard::OnClickBodyBtn() {
  // A raised card either folds or ignores the tap; it never reports a second pick.
  if (_isSelected) {
    if (IsCanCancel()) Fold();
    return;
  }
  const SpritePtr sprite = imgIcon ? imgIcon->GetSprite() : nullptr;
  if (_curSelectCardState == SelectCardState::isUnLock) {
    // The strip records the sprite and acts on its mode before UnFold runs the click callback.
    if (ToolSelectUI* strip = Strip(GetNode())) strip->OpenBtnNextStep(0, _curIconIndex, sprite, false);
    UnFold();
  } else if (_curSelectCardState == SelectCardState::is7Day) {
    if (IconDataClass::GetToolIsUnLock(curSpriteName))
      UnFold();
    else
      Util::ShowTips(LocalizeMgr::Ins().GetLocalizedValue("ID_318"));
  }
}

void SelectCard::UnFold() {
  if (_isSelected || !_bodyTrans) return;
  // Set before the slide and the callback, so a repeated call during the animation returns at
  // once.
  _isSelected = true;
  Slide(*this, *_bodyTrans, _selectedPosY, [this] {
    if (imgBorder && spriteHighLight) imgBorder->SetSprite(spriteHighLight);
  });
  // Runs as the slide starts, while the highlighted border waits for the slide to finish.
  if (_clickCb) _clickCb(imgIcon ? imgIcon->GetSprite() : nullptr);
}

void SelectCard::Fold() {
  if (!_bodyTrans || !_isSelected) return;
  _isSelected = false;
  Slide(*this, *_bodyTrans, _unSelectPosY, [this] {
    if (imgBorder && spriteNormal) imgBorder->SetSprite(spriteNormal);
  });
  // Runs for a cancelling tap and also when the strip folds this card because another was picked.
  if (_cancelCb) _cancelCb(imgIcon ? imgIcon->GetSprite() : nullptr);
}

void SelectCard::KeepRestPosition() {
  // A raised card is skipped, since its height is not its rest: a card resting at 0 and raised to
  // 50 would otherwise rest at 50 and rise to 100.
  if (!_bodyTrans || _isSelected) return;
  _unSelectPosY = _bodyTrans->anchoredPosition.y;
  _selectedPosY = _unSelectPosY + 50;
}

void SelectCard::ChangeModel() {
  curSpriteName = WithoutClone(GetNode().Name());
  // Can only clear the badge; a missing record leaves the state as it was.
  if (IconDataClass::GetToolIsUnLock(curSpriteName)) CurSelectCardState(SelectCardState::isUnLock);
}

// Only the references set in the layout are listed; callbacks, heights and the selected flag are
// set at run time.
void SelectCard::Describe(Fields& f) {
  f("imgIcon", imgIcon)("imgBorder", imgBorder)("btnBody", btnBody)("spriteNormal", spriteNormal)(
      "spriteHighLight", spriteHighLight)("starTxt", starTxt)("objAdLock", objAdLock)("objMatchIcon", objMatchIcon);
}

}  // namespace velmo
