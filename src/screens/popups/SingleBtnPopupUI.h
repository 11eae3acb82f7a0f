#pragma once
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Text;
class Button;
class RectTransform;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// A message with one button that closes it; its body pops up as it opens.
class SingleBtnPopupUI : public BaseUI {
 public:
  VELMO_COMPONENT("SingleBtnPopupUI")
  static constexpr double kPop = 0.3;
  Ref<Text> txt, buttonText;
  Ref<Button> btnConfirm;
  Ref<RectTransform> bodyTrans;

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnBtnConfirmClick();
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Global::UI
