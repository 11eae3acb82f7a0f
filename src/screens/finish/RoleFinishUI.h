#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/ui/Pointer.h"
#include "framework/screen/BaseUI.h"
#include "screens/game/OfferLocation.h"
#include "screens/models/StarCountUp.h"

namespace velmo {
class Button;
class Image;
class RectTransform;
class Text;
struct TicketsData;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

class MiniGameTicketsView;

// The screen after a care level's photo: a before-and-after comparison wiped by finger, the star reward with a
// swinging multiplier that a rewarded video applies, the counters, and after 4.5 s continue and home.
class RoleFinishUI : public BaseUI, public PointerHandler {
 public:
  VELMO_COMPONENT("RoleFinishUI")
  static constexpr double kReveal = 4.5, kCoverFade = 4;

  Ref<Button> btnBackHome;
  Ref<Button> btnBackHomeLeft;
  Ref<Button> btnContinue;
  Ref<Button> btnDoubleReward;
  Ref<Node> baoXiangObj;
  Ref<RectTransform> transHintView;
  Ref<Node> objHintHand;
  Ref<Node> transSpriteMask;
  bool _isCanDrag = true;
  bool _haveRv = false;
  Ref<Text> txtStarCount;
  Ref<MiniGameTicketsView> miniGameTicketsView;
  Ref<Text> txtRewardStarCount;
  Ref<Text> txtRewardAdMultiple;
  Ref<Node> objRewardStar;
  Ref<Node> objStarCount;
  Ref<Image> img_loading;
  Ref<Node> adInsideCtrl;
  std::vector<Ref<Node>> allActiveObj;

  int RewardStarCount() const;
  void RewardStarCount(int value);
  static const TicketsData& TicketsConfig();

  void OnInit(const UIAttribute& uiAttribute) override;
  void Describe(Fields& f) override;
  unsigned Handles() const override;
  void OnDestroyed() override;
  void OnPointer(const PointerEvent& event) override;

  void HideUI();
  void ShowUI();
  void InitEndCompare();
  void OnInitData();
  void OnOpenPage();
  void OnChangedStarCount(const ArgTuple* tuple);
  void UpdateMaskPos();
  void OnClickBtnDoubleReward();
  void OnClickBtnContinue(bool haveRv);
  void OnBtnBackHomeClick();
  void GetReward(bool isPlayAnim, std::function<void()> animEndCb);
  void GetStarAndDaDian();
  void CareGameSettlement();
  void NextLevel();
  void GoToZhuangXiu();
  void RoleIndex_0();
  void GoToMakeUpMiniGame();
  void GoToDiTanMiniGame();

  // Continue, home or an earned double reward has acted; nothing else will.
  bool Settled() const { return *settled_; }

 private:
  void Reveal();
  void HomeAction();
  // Marks the screen settled; false when it already was.
  bool Settle();
  static float CanvasWidth();

  std::shared_ptr<bool> settled_ = std::make_shared<bool>(false);
  bool rewardPaid_ = false;
  std::shared_ptr<StarCountUp> payout_;  // the stored reward, until its counter has counted it
  OfferLocation offer_{ERewardPosition::shuangbei};
  Tween hintSlide_;
};

}  // namespace velmo::Logic::Global::UI
