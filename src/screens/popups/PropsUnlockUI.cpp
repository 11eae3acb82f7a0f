/*
 * Runs the offer to unlock a prop by watching an ad. OnOpen takes three arguments in fixed order,
 * the sprite, the reward callback and the cancel callback, and picks one of two looks by the
 * current module's role. The ad button passes the reward callback through a grant to the ad
 * manager, while the cancel button calls its own callback and closes. The same analytics parameter
 * goes with entering the offer, watching and leaving, so OnOpen has to build it first.
 */
#include "screens/popups/PropsUnlockUI.h"

#include <fmt/format.h>

#include "engine/rig/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilScreen.h"
#include "services/ads/AdMgr.h"

namespace velmo::Logic::Global::UI {

std::string PropsUnlockUI::ProgressText(float share) {
  // Clamping comes before rounding, so the text stays between 00% and 100%; a share of 0.256
  // becomes 25.6 and reads 26%.
  return fmt::format("{:02}%", static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 100)));
}

void PropsUnlockUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  if (btnRewardAd) StageExtension::BindEvent(btnRewardAd.Get(), [this] { OnClickBtnRewardAd(); });
  if (btnCancel) {
    StageExtension::BindEvent(btnCancel.Get(), [this] { OnClickBtnCancel(); });
    // Hidden until the timer started in OnOpen brings it back after kIntro, two seconds in.
    btnCancel->GetNode().SetActive(false);
  }
}

void PropsUnlockUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  const SpritePtr sprite = tuple.Get<SpritePtr>(0);
  if (bgSpin) bgSpin->Play("appear", false);
  TimerExtension::StartTimer(
      this,
      [this] {
        if (bgSpin) bgSpin->Play("steady", true);
      },
      static_cast<float>(kIntro), 1, 0);
  _onRewardAdGet = tuple.Get<std::function<void()>>(1);
  _onCancelGet = tuple.Get<std::function<void()>>(2);
  TimerExtension::StartTimer(
      this,
      [this] {
        if (btnCancel) btnCancel->GetNode().SetActive(true);
      },
      static_cast<float>(kIntro), 1, 0);
  const BaseModule* module = ModuleMgr::Ins().CurModule();
  // Role 8 shows one card at the sprite's native size; other roles, or no module at all, get the
  // icon with its progress display.
  const bool carpet = module && module->RoleIndex() == kCarpetLevel;
  for (Node* generic : {txtUnlockProgress ? &txtUnlockProgress->GetNode() : nullptr,
                        imgUnlockProgress ? &imgUnlockProgress->GetNode() : nullptr, objTiaoSeCard.Get()})
    if (generic) generic->SetActive(!carpet);
  if (imgDiTanPropsCard) {
    imgDiTanPropsCard->GetNode().SetActive(carpet);
    if (carpet) {
      imgDiTanPropsCard->SetSprite(sprite);
      imgDiTanPropsCard->SetNativeSize();
    }
  }
  if (!carpet) {
    if (imgPropsIcon) imgPropsIcon->SetSprite(sprite);
    // Sets text and cover to the start at once, so the values from the layout don't show before
    // the tween's first step.
    ShowProgress(0);
    Util::TweenNumber(0, 1, static_cast<float>(kIntro), [this](float f) { ShowProgress(f); }, [] {}, this);
  }
  // A null sprite is allowed and is reported with an empty name.
  _dotParam = DotParam("name", sprite ? sprite->name : std::string());
  AdMgr::Ins().OnEnterRewardLocation(ERewardPosition::gift, _dotParam);
}

void PropsUnlockUI::ShowProgress(float share) {
  if (txtUnlockProgress) txtUnlockProgress->SetText(ProgressText(share));
  // The image is a cover that shrinks as the share grows: at 0.25 it still fills 0.75, at 1 it is
  // gone.
  if (imgUnlockProgress) imgUnlockProgress->fillAmount = 1 - std::clamp(share, 0.0f, 1.0f);
}

// The grant is made on the first click and kept, so further clicks hand over the same one rather
// than another that could pay out again.
void PropsUnlockUI::OnClickBtnRewardAd() {
  // The unlock is the opener's to store, once, even if the popup has gone by the time the ad ends.
  if (!unlock_) unlock_ = Grant(*this, _onRewardAdGet, [this] { OnClose(); });
  AdMgr::Ins().ShowRewardVideo(ERewardPosition::gift, unlock_, _dotParam);
}

void PropsUnlockUI::OnClickBtnCancel() {
  AdMgr::Ins().OnExitRewardLocation(ERewardPosition::gift, _dotParam);
  if (_onCancelGet) _onCancelGet();
  OnClose();
}

void PropsUnlockUI::Describe(Fields& f) {
  f("bgSpin", bgSpin)("imgPropsIcon", imgPropsIcon)("btnRewardAd", btnRewardAd)("btnCancel", btnCancel)(
      "txtUnlockProgress", txtUnlockProgress)("imgUnlockProgress", imgUnlockProgress)("objTiaoSeCard", objTiaoSeCard)(
      "imgDiTanPropsCard", imgDiTanPropsCard);
}

VELMO_REGISTER(PropsUnlockUI);

}  // namespace velmo::Logic::Global::UI
