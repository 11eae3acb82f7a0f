#pragma once
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo {
class Animator;
class Text;
class Image;
class Button;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// The end-of-level offer of a locked tool variant: a rewarded ad unlocks it, or the player declines (after a
// moment). What either answer does is the opener's, given as two callbacks.
class PropsUnlockUI : public BaseUI {
 public:
  VELMO_COMPONENT("PropsUnlockUI")
  static constexpr double kIntro = 2;
  static constexpr int kCarpetLevel = 8;

  Ref<Animator> bgSpin;
  Ref<Image> imgPropsIcon;
  Ref<Button> btnRewardAd, btnCancel;
  Ref<Text> txtUnlockProgress;
  Ref<Image> imgUnlockProgress;
  Ref<Node> objTiaoSeCard;
  Ref<Image> imgDiTanPropsCard;
  std::function<void()> _onRewardAdGet, _onCancelGet;
  DotParam _dotParam;

  // "07%" at 0.07, "100%" at the end.
  static std::string ProgressText(float share);

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClickBtnRewardAd();
  void OnClickBtnCancel();
  void Describe(Fields& f) override;

 private:
  void ShowProgress(float share);
  std::function<void()> unlock_;
};

}  // namespace velmo::Logic::Global::UI
