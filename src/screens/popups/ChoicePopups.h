#pragma once
#include <functional>

#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"
#include "screens/game/OfferLocation.h"

namespace velmo {
class Button;
class Text;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// Two choices: the left one free, the right one unlocked by a rewarded video. Every way out closes through
// OnClose, which leaves the offer's reward location once.
class ChoicePopup : public BaseUI {
 public:
  Ref<Button> btnLeft, btnRight;
  Ref<Text> txtLeft, txtRight;
  std::function<void()> _closeCb;

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnClose() override;
  void OnBtnClick_L();
  void OnBtnClick_R();
  void Describe(Fields& f) override;

 protected:
  // What the rewarded choice runs.
  virtual std::function<void()>& RewardedAction() { return _closeCb; }
  void Label(std::string_view leftId, std::string_view rightId);
  void OnDestroyed() override;

 private:
  void Choose(std::function<void()>& action);
  OfferLocation offer_{ERewardPosition::change};

 protected:
  void EnterLocation() { offer_.Enter(); }
};

// Both choices run the same action: (action closeCb, left text id, right text id).
class SelectUI : public ChoicePopup {
 public:
  VELMO_COMPONENT("SelectUI")
  void OnOpen(const ArgTuple& tuple) override;
};

// The rewarded choice runs its own action: (action closeCb, action closeRv, left text id, right text id).
class SelectUI_2 : public ChoicePopup {
 public:
  VELMO_COMPONENT("SelectUI_2")
  std::function<void()> _closeRv;
  void OnOpen(const ArgTuple& tuple) override;

 protected:
  std::function<void()>& RewardedAction() override { return _closeRv; }
};

// Confirm or cancel a localised message: (action confirm or none, action cancel or none, text id).
class DoubleBtnPopupUI : public BaseUI {
 public:
  VELMO_COMPONENT("DoubleBtnPopupUI")
  Ref<Button> btnConfirm, btnCancel;
  Ref<Text> txtInfo;
  std::function<void()> _confirmCb, _cancelCb;

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClickBtnConfirm();
  void OnClickCancelBtn();
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Global::UI
