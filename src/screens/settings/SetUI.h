#pragma once
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {

class Button;
class Toggle;

namespace Logic::Global::UI::SetUI {

// The settings: music, sound effects and vibration switches that take effect at once and are kept, the
// age-rating hint where its rules apply, and the two policy pages. Destroyed on closing.
class SetUI : public BaseUI {
 public:
  VELMO_COMPONENT("SetUI")
  Ref<Toggle> toggleBgMusic, toggleAudioEffect, toggleVibrate;
  Ref<Button> btnClose, btnAgeHint, btnPrivacyPolicy, btnServicePolicy;

  void OnInit(const UIAttribute& attribute) override;
  // Each switch shows what is stored.
  void UpdateUI();
  void OnBgMusicOnChanged(bool on);
  void OnAudioEffectOnChanged(bool on);
  void OnVibrateOnChanged(bool on);
  void OnClickBtnAgeHint();
  void OnClickBtnPrivacyPolicy();
  void OnClickBtnServicePolicy();
  void Describe(Fields& f) override;
};

}  // namespace Logic::Global::UI::SetUI

using Logic::Global::UI::SetUI::SetUI;

}  // namespace velmo
